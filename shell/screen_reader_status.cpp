#include "shell/screen_reader_status.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QMetaObject>

namespace {

const char* const statusService = "org.a11y.Bus";
const char* const statusPath = "/org/a11y/bus";
const char* const statusInterface = "org.a11y.Status";

// The bridge's link to the bus in Qt 6.4: the object that reads the status
// (its slot serviceRegistered) and connects to the accessibility bus.
bool isBusLink(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    return qstrcmp(meta->className(), "DBusConnection") == 0 &&
           meta->indexOfSlot("serviceRegistered()") >= 0;
}

} // namespace

ScreenReaderStatus::ScreenReaderStatus() {
    // Qt makes the link with the bridge and gives it no parent, so nothing
    // leads to it; but the first thing it does is make a child of its own,
    // and the event that tells it so passes the application's filters. The
    // filter goes once it has found the link.
    QCoreApplication::instance()->installEventFilter(this);
}

bool ScreenReaderStatus::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ChildAdded && isBusLink(watched)) {
        QCoreApplication::instance()->removeEventFilter(this);
        busLink_ = watched;
        QDBusConnection::sessionBus().connect(
            statusService, statusPath, "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
            SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    }
    return QObject::eventFilter(watched, e);
}

void ScreenReaderStatus::propertiesChanged(const QString& interface, const QVariantMap&,
                                           const QStringList&) {
    if (interface == QLatin1String(statusInterface) && busLink_)
        QMetaObject::invokeMethod(busLink_, "serviceRegistered");
}
