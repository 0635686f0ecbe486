#include "shell/controls.h"

#include <QFrame>
#include <QLineEdit>
#include <QTimer>

std::string EditBox::Text() const {
    return widget_->text().toStdString();
}

void EditBox::SetText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    // A box's length limit is for what the player types; the program's own
    // text always fits.
    if (widget_->maxLength() < value.size())
        widget_->setMaxLength(static_cast<int>(value.size()));
    widget_->setText(value);
}

void Panel::SetTop(int top) {
    widget_->move(widget_->x(), top);
}

void Panel::SetWidth(int width) {
    widget_->resize(width, widget_->height());
}

void Panel::SetHeight(int height) {
    widget_->resize(widget_->width(), height);
}

void Timer::SetInterval(int milliseconds) {
    // QTimer::setInterval restarts a running timer, even with the same value.
    if (timer_->interval() != milliseconds)
        timer_->setInterval(milliseconds);
}
