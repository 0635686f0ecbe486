#pragma once
// The window's controls as the game, scene and panel code see them: only the
// few properties that the handlers read or set.

#include <string>

class QLineEdit;
class QFrame;
class QTimer;

class EditBox {
  public:
    explicit EditBox(QLineEdit* widget = nullptr) : widget_(widget) {}
    std::string Text() const;
    void SetText(const std::string& text);
    QLineEdit* widget() const { return widget_; }

  private:
    QLineEdit* widget_;
};

class Panel {
  public:
    explicit Panel(QFrame* widget = nullptr) : widget_(widget) {}
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    QFrame* widget() const { return widget_; }

  private:
    QFrame* widget_;
};

class Timer {
  public:
    explicit Timer(QTimer* timer = nullptr) : timer_(timer) {}
    // Setting the interval it already has leaves the timer's rhythm alone.
    void SetInterval(int milliseconds);
    QTimer* timer() const { return timer_; }

  private:
    QTimer* timer_;
};
