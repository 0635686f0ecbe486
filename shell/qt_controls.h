#pragma once
// The form's controls on the desktop: each handle's implementation by the
// toolkit's widget. Each is a child of its widget and goes with it.

#include "core/controls.h"

#include <QObject>

class QFrame;
class QLineEdit;
class QTimer;
class QWidget;

class LineEditControl : public QObject, public EditBoxPeer {
  public:
    explicit LineEditControl(QLineEdit* widget);
    std::string Text() const override;
    void SetText(const std::string& text) override;

  private:
    QLineEdit* widget_;
};

class FrameControl : public QObject, public PanelPeer {
  public:
    explicit FrameControl(QFrame* widget);
    void SetTop(int top) override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;

  private:
    QFrame* widget_;
};

class TimerControl : public QObject, public TimerPeer {
  public:
    explicit TimerControl(QTimer* timer);
    void SetInterval(int milliseconds) override;

  private:
    QTimer* timer_;
};

// A label, button or spin button: the handlers only hear its events.
class WidgetControl : public QObject, public ControlPeer {
  public:
    explicit WidgetControl(QWidget* widget);
};
