#pragma once
// The player's input while a handler answers the desktop: the window system's
// requests (a close, an expose, a ping) are handled at once, while every
// press, key, wheel turn and mouse motion is held by the form's dispatcher
// and delivered, in its place among the held events, once the handler has
// returned. A key that sets off a shortcut (the playing keys) reaches no
// widget: the shortcut's handler is held by the dispatcher like any other.

#include <QObject>

class Dispatcher;
class QEvent;

class HeldInput : public QObject {
  public:
    explicit HeldInput(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    Dispatcher& dispatcher_;
};
