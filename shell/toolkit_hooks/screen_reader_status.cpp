#include "shell/toolkit_hooks/screen_reader_status.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QVersionNumber>
#include <qpa/qplatformnativeinterface.h>

#include <memory>

namespace {

Q_LOGGING_CATEGORY(screenReaderLog, "tavik.screenreader")

const char* const statusService = "org.a11y.Bus";
const char* const statusPath = "/org/a11y/bus";
const char* const statusInterface = "org.a11y.Status";

// The first Qt whose bridge follows the status by itself.
const QVersionNumber followingQt(6, 8);

// The bridge's link to the bus in Qt 6.4: the object that reads the status
// (its slot serviceRegistered), connects to the accessibility bus and tells
// the bridge (its signal enabledChanged).
bool isBusLink(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    return qstrcmp(meta->className(), "DBusConnection") == 0 &&
           meta->indexOfSlot("serviceRegistered()") >= 0 &&
           meta->indexOfSignal("enabledChanged(bool)") >= 0;
}

// Whether the bridge is made at all: on the desktop's platforms, with a
// session bus.
bool bridgeExpected() {
    const QString platform = QGuiApplication::platformName();
    return (platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) &&
           QDBusConnection::sessionBus().isConnected();
}

// Whether the display's root window names the accessibility bus, as the
// link reads it: the platform's "AtspiBus" resource, a new QByteArray that
// the caller owns, or none.
bool rootWindowNamesBus() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return false;
    const std::unique_ptr<QByteArray> address(
        static_cast<QByteArray*>(native->nativeResourceForIntegration("AtspiBus")));
    return address && !address->isEmpty();
}

bool screenReaderOn() {
    QDBusInterface status(statusService, statusPath, statusInterface,
                          QDBusConnection::sessionBus());
    return status.property("IsEnabled").toBool() || status.property("ScreenReaderEnabled").toBool();
}

} // namespace

ScreenReaderStatus::ScreenReaderStatus() {
    if (QLibraryInfo::version() >= followingQt)
        return;
    // Qt makes the link with the bridge and gives it no parent, so nothing
    // leads to it; but the first thing it does is make a child of its own,
    // and the event that tells it so passes the application's filters. The
    // filter goes once it has found the link, or once the first window is
    // shown.
    looking_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void ScreenReaderStatus::windowShown() {
    if (!looking_)
        return;
    looking_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    if (bridgeExpected())
        qCWarning(screenReaderLog,
                  "Qt %s made no accessibility bus link that this knows: a screen reader "
                  "turned on later will not find the game",
                  qVersion());
}

bool ScreenReaderStatus::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ChildAdded && isBusLink(watched)) {
        looking_ = false;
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
    if (interface != QLatin1String(statusInterface) || !busLink_)
        return;
    QMetaObject::invokeMethod(busLink_, "serviceRegistered");
    // The link that took the root window's bus at its start is on already,
    // so reading the status again told the bridge nothing.
    if (!QAccessible::isActive() && rootWindowNamesBus() && screenReaderOn())
        QMetaObject::invokeMethod(busLink_, "enabledChanged", Q_ARG(bool, true));
}
