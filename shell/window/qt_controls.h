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
    void Start() override;
    void SetInterval(int milliseconds) override;

  private:
    QTimer* timer_;
};

// A label, button or spin button: the handlers only hear its events.
class WidgetControl : public QObject, public ControlPeer {
  public:
    explicit WidgetControl(QWidget* widget);
};

// Binds a handle to the implementation of its kind for the widget (or
// timer), and hands the widget back.
template <class Widget> Widget* bound(EditBox& box, Widget* widget) {
    box.Bind(new LineEditControl(widget));
    return widget;
}
template <class Widget> Widget* bound(Panel& panel, Widget* widget) {
    panel.Bind(new FrameControl(widget));
    return widget;
}
inline QTimer* bound(Timer& timer, QTimer* qtimer) {
    timer.Bind(new TimerControl(qtimer));
    return qtimer;
}
template <class Widget> Widget* bound(ControlHandle<ControlPeer>& control, Widget* widget) {
    control.Bind(new WidgetControl(widget));
    return widget;
}

// The widget (or timer) that a bound handle stands for: each implementation
// is a child of its widget.
template <class Widget = QObject, class Handle> Widget* widgetOf(const Handle& handle) {
    return qobject_cast<Widget*>(dynamic_cast<QObject*>(handle.Peer())->parent());
}
