#pragma once
// The player's input while a handler answers the desktop: the window system's
// requests (a close, an expose, a ping) are handled at once, while every
// press (a touch as the mouse press that the toolkit makes of it), key,
// wheel turn and drag is held by the form's dispatcher and
// delivered, in its place among the held events, once the handler has
// returned. A key that sets off a shortcut (the playing keys) reaches no
// widget: the shortcut's handler is held by the dispatcher like any other.
//
// What is held is bounded, so that a player leaning on the keyboard or the
// mouse through a long solve neither makes the game grow without end nor
// waits minutes for it to play the input back:
// - mouse motion with no button down is not held: no handler reads it, and
//   the pointer's next move after the handler shows where it is;
// - at most Dispatcher::heldBound events are held, counting with each held
//   press the release it is still to have. As a full message queue refuses
//   a new message, what comes when there is no room is dropped: a press (or
//   a wheel turn, or a drag) that does not fit with its release, and the
//   release of a press that was dropped. What came first is kept, and each
//   press that is kept keeps its release, so nothing stays pressed.

#include <QObject>

#include <map>
#include <memory>
#include <utility>

class Dispatcher;
class QEvent;

class HeldInput : public QObject {
  public:
    explicit HeldInput(Dispatcher& dispatcher);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // A key by its scan code (or its key where there is none), or a mouse
    // button.
    using Control = std::pair<bool, int>;
    // The counts of what is held, shared with each held event, which gives
    // its room back when it is delivered or dropped.
    struct Counts {
        int held = 0;
        int releasesDue = 0;
        std::map<Control, int> pressesHeld;
        std::map<Control, int> pressesDropped;
    };
    void hold(QObject* watched, QEvent* e);

    Dispatcher& dispatcher_;
    std::shared_ptr<Counts> counts_;
};
