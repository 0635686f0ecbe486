/*
 * Passes short messages to the screen reader by one of two routes, chosen when the code is
 * compiled. From Qt 6.8 on, say sends an announcement event on the window. Before that, it renames
 * one of two zero-sized child widgets and shows it again, and a factory gives those widgets the
 * notification role.
 */
#include "shell/window/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QVersionNumber>

// Qt 6.4 only: everything under QT_VERSION < 6.8 in this file.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

Q_LOGGING_CATEGORY(speechLog, "tavik.speech")

QAccessibleInterface* noticeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("NoticeObject"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace
#endif

NoticeObject::NoticeObject(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    // Hidden explicitly, so that showing the window does not bring up a notification with no words
    // in it.
    hide();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
SpokenNotice::SpokenNotice(QWidget* window) : window_(window) {}
#else
SpokenNotice::SpokenNotice(QWidget* window) {
    static const bool once = [] {
        QAccessible::installFactory(noticeAccessible);
        const QVersionNumber qt = QLibraryInfo::version();
        if (qt.majorVersion() != 6 || qt.minorVersion() != 4)
            qCWarning(speechLog,
                      "Qt %s: the game's spoken messages were checked on Qt 6.4 and 6.8, not on "
                      "this one; a screen reader may not say them",
                      qVersion());
        return true;
    }();
    (void)once;
    for (NoticeObject*& object : objects_)
        object = new NoticeObject(window);
}
#endif

void SpokenNotice::say(const QString& words) {
    if (words.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window_, words);
    QAccessible::updateAccessibility(&announcement);
#else
    NoticeObject* object = objects_[next_];
    next_ = (next_ + 1) % objects_.size();
    // The name goes in before show(), so the object already carries the words when it appears;
    // hide() comes first because show() does nothing on a visible widget.
    object->setAccessibleName(words);
    object->hide();
    object->show();
#endif
}

void SpokenNotice::introduce([[maybe_unused]] const QString& description) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    say(description);
#endif
}
