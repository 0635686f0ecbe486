#include "shell/window/qt_controls.h"

#include "shell/window/length_bound.h"

#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

LineEditControl::LineEditControl(QLineEdit* widget) : QObject(widget), widget_(widget) {}

std::string LineEditControl::Text() const {
    return widget_->text().toStdString();
}

void LineEditControl::SetText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    // A box's length limit is for what the player types; the program's own
    // text always fits.
    if (widget_->maxLength() < value.size())
        widget_->setMaxLength(static_cast<int>(value.size()));
    // A bounded box has its bound as its child. LengthBound has no meta-object
    // of its own, which findChild needs from Qt 6.8 on, so it is found as the
    // validator it is.
    if (auto* bound = dynamic_cast<LengthBound*>(
            widget_->findChild<QValidator*>(QString(), Qt::FindDirectChildrenOnly)))
        bound->allow(value.size());
    widget_->setText(value);
}

FrameControl::FrameControl(QFrame* widget) : QObject(widget), widget_(widget) {}

void FrameControl::SetTop(int top) {
    widget_->move(widget_->x(), top);
}

void FrameControl::SetWidth(int width) {
    widget_->resize(width, widget_->height());
}

void FrameControl::SetHeight(int height) {
    widget_->resize(widget_->width(), height);
}

TimerControl::TimerControl(QTimer* timer) : QObject(timer), timer_(timer) {}

void TimerControl::Start() {
    timer_->start();
}

void TimerControl::SetInterval(int milliseconds) {
    // QTimer::setInterval restarts a running timer, even with the same value.
    if (timer_->interval() != milliseconds)
        timer_->setInterval(milliseconds);
}

WidgetControl::WidgetControl(QWidget* widget) : QObject(widget) {}
