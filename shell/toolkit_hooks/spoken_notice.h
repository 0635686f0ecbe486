#pragma once
// A message for the screen reader to say, once, without the keyboard focus
// moving: what a press did, a new game, a solve's start and end.
//
// Qt 6.8 and later have an event for it, QAccessibleAnnouncementEvent (on
// the desktop's accessibility bus, object:announcement), which this sends.
// Qt 6.4 has none, and a screen reader speaks a changed name or
// description only of the object with the focus. What Orca 43 does speak,
// wherever the focus is, is an object of the notification role that is
// shown: this is such an object, hidden, a child of the window, which each
// message names and shows anew (hidden and shown again, so that a second
// message alike is said too).
//
// Checked on Qt 6.4.2 with Orca 43 (Debian 12), where the notification is
// spoken, and on Qt 6.8 with Orca 48 (Debian 13), where the announcement
// is; the screen reader check (tests/accessibility/orca_check.sh), which
// wants each message in Orca's speech, fails where either stops holding.
// On a Qt between the two, unchecked, it warns once (logging category
// tavik.speech) and uses the notification.

#include <QWidget>

class SpokenNotice : public QWidget {
    Q_OBJECT

  public:
    explicit SpokenNotice(QWidget* window);
    void say(const QString& words);
};
