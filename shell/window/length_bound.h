#pragma once
// The most that the player may put into an edit box: 32,767 characters, the
// limit of a classic single-line edit control and the toolkit's own default,
// hundreds of times more than the longest text that the integer grammar
// takes with a meaning (leading blanks and zeros aside, eleven characters).
// An edit by the player (typing, a paste, a drop, an input method or a
// screen reader's insert) that would make the text longer is refused whole:
// the box keeps the text it had, and, after the edit is over, overflowed
// hears of the text the edit would have made. A full box takes nothing more,
// as a full edit control refuses each further key with a beep: an edit that
// would lengthen it is refused the same way, but only full hears of it, so
// that a key held down there brings no row of error boxes. A text that the
// program writes there always fits (allow).

#include <QValidator>

#include <functional>

class QLineEdit;

class LengthBound : public QValidator {
  public:
    static constexpr int playerLimit = 32767;

    // Bounds the box, whose own length limit is lifted for it.
    LengthBound(QLineEdit* box, std::function<void(const QString&)> overflowed,
                std::function<void()> full);

    // The program is about to write a text of this length into the box.
    void allow(qsizetype length);

    State validate(QString& text, int& cursor) const override;

  private:
    std::function<void(const QString&)> overflowed_;
    std::function<void()> full_;
    qsizetype limit_ = playerLimit;
    // The length of the text that the box holds: the last one let in.
    mutable qsizetype held_ = 0;
};
