#pragma once
// Messages for the screen reader to say, each once, without the keyboard
// focus moving: what a press did, a new game, a solve's start and end.
//
// Qt 6.8 and later have an event for it, QAccessibleAnnouncementEvent (on
// the desktop's accessibility bus, object:announcement), which this sends.
// Qt 6.4 only: the notification objects below. Qt 6.4 has no such event,
// and a screen reader speaks a changed name or description only of the
// object with the focus. What Orca 43 does speak,
// wherever the focus is, is an object of the notification role that is
// shown. So each message names one of two such objects, hidden children
// of the window, and shows it anew (hidden and shown again, so that a
// second message alike is said too). Two take turns, because Orca drops a
// showing of an object that a later showing of the same object follows
// before it has spoken the first: a solve's start and its end come that
// close after a short solve.
//
// Checked on Qt 6.4.2 with Orca 43 (Debian 12), where the notification is
// spoken, and on Qt 6.8 with Orca 48 (Debian 13), where the announcement
// is; the screen reader check (tests/accessibility/orca_check.sh), which
// wants each message once in Orca's speech, fails where either stops
// holding. On a Qt between the two, unchecked, it warns once (logging
// category tavik.speech) and uses the notification.

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <array>

// Qt 6.4 only: one of the window's notification objects.
class NoticeObject : public QWidget {
    Q_OBJECT

  public:
    explicit NoticeObject(QWidget* window);
};

class SpokenNotice {
  public:
    explicit SpokenNotice(QWidget* window);
    // Says words; nothing for none.
    void say(const QString& words);
    // Says the window's description once more, as the window first comes
    // up, where the screen reader drops it. Orca 48 takes a window that
    // comes up while it has no focus (which the window left behind clears)
    // as its own prior focus, and says nothing that its prior focus has
    // said: only the window's title. On Qt 6.8 and later this says the
    // description as a message; before, nothing: Orca 43 reads it with the
    // title.
    void introduce(const QString& description);

  private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget* window_;
#else
    // Qt 6.4 only: the two notification objects, taking turns.
    std::array<NoticeObject*, 2> objects_{};
    std::size_t next_ = 0;
#endif
};
