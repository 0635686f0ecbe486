/*
 * Hands each message to the accessibility layer by one of two routes, chosen when the program is
 * compiled: an announcement event on the window, or this empty widget, renamed and shown again.
 * For the second route the constructor first installs the factory that gives the widget its
 * notification role.
 */
#include "shell/toolkit_hooks/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QVersionNumber>

namespace {

Q_LOGGING_CATEGORY(speechLog, "tavik.speech")

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
QAccessibleInterface* noticeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("SpokenNotice"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // Null leaves objects of other classes to the remaining factories.
    return nullptr;
}
#endif

} // namespace

SpokenNotice::SpokenNotice(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a size, the widget covers nothing of the window when it is shown.
    resize(0, 0);
    hide();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(noticeAccessible);
    const QVersionNumber qt = QLibraryInfo::version();
    if (qt.majorVersion() != 6 || qt.minorVersion() != 4)
        qCWarning(speechLog,
                  "Qt %s: the game's spoken messages were checked on Qt 6.4 and 6.8, not on this "
                  "one; a screen reader may not say them",
                  qVersion());
#endif
}

void SpokenNotice::say(const QString& words) {
    if (words.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window(), words);
    QAccessible::updateAccessibility(&announcement);
#else
    // The name is the message, so it must be in place before the widget is shown.
    setAccessibleName(words);
    hide();
    show();
#endif
}
