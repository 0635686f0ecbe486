#pragma once
// The panel's edit boxes (the delay, the disk count and the two clocks) as
// screen readers read them: their whole text.
//
// Qt 6.4 only: the box is made for Qt 6.4's own text interface of a line
// edit, which gives every character a text attribute run of its own, and an
// empty one (from the offset to the same offset); Orca 43 builds the spoken
// line from those runs, and so drops the last character: "800" is said
// "80", "7" nothing, "17:49:05" "17:49:0".
// This box has a text interface of its own, made of the line edit's public
// API, whose one run, without attributes, covers the whole text.
//
// Checked on Qt 6.4.2 with Orca 43 (Debian 12) and on Qt 6.8 with Orca 48
// (Debian 13). The screen reader check (tests/accessibility/orca_check.sh)
// wants each box's value whole in Orca's speech, and fails where this stops
// holding; once Qt 6.4 is gone, that check says whether a plain QLineEdit
// does as well. The interface is found by the box's own class name, which no
// factory of the toolkit knows, so it is the one screen readers are given.

#include <QLineEdit>

class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    TextBox(const QString& text, QWidget* parent);
    // The text cursor's box, in the box's coordinates.
    QRect caretRect() const { return cursorRect(); }
};
