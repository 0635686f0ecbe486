/*
 * Joins two auto-repeating buttons into one control and turns their clicks into four signals,
 * telling a repeat from a click by whether the half is still down. The outer widget holds the
 * focus and takes the arrow keys, while the halves paint the focus for it.
 */
#include "shell/widgets/spin_button.h"

#include "shell/widgets/pictures.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

SpinHalf::SpinHalf(const QPixmap& arrow, QWidget* parent) : QAbstractButton(parent), arrow_(arrow) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(true);
    // Held for 650 ms, a half clicks at 400, 500 and 600 ms while down, then once more on its
    // release.
    setAutoRepeatDelay(400);
    setAutoRepeatInterval(100);
}

void SpinHalf::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
    // The arrow moves with the pressed face: in a half 17 wide, the 9 wide arrow starts at 4, or
    // at 5 while down.
    const int shift = isDown() ? 1 : 0;
    painter.drawPixmap((width() - arrow_.width()) / 2 + shift,
                       (height() - arrow_.height()) / 2 + shift, arrow_);
    // The spin button got the focus from the keyboard: show it on both halves.
    if (parentWidget()->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

SpinButtonWidget::SpinButtonWidget(QWidget* parent)
    : QWidget(parent), up_(new SpinHalf(spinUpPicture(), this)),
      down_(new SpinHalf(spinDownPicture(), this)) {
    // Neither Tab nor a click brings the focus here; a call of setFocus still does.
    setFocusPolicy(Qt::NoFocus);
    // A half still down as it clicks is repeating; the click of its release
    // comes once it is up.
    connect(up_, &QAbstractButton::clicked, this,
            [this] { up_->isDown() ? emit upRepeat() : emit upClick(); });
    connect(down_, &QAbstractButton::clicked, this,
            [this] { down_->isDown() ? emit downRepeat() : emit downClick(); });
}

void SpinButtonWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up)
        emit upClick();
    else if (e->key() == Qt::Key_Down)
        emit downClick();
    else
        QWidget::keyPressEvent(e);
}

void SpinButtonWidget::resizeEvent(QResizeEvent*) {
    // An odd pixel goes to the lower half: a height of 25 gives 12 and 13.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

void SpinButtonWidget::focusInEvent(QFocusEvent*) {
    // The halves draw the focus rectangle, so they are what must be repainted.
    up_->update();
    down_->update();
}

void SpinButtonWidget::focusOutEvent(QFocusEvent*) {
    up_->update();
    down_->update();
}
