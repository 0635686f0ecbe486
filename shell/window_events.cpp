// The main window's event wiring: every control, timer and window event to
// its handler, the conversion error caught on the way, the playfield told
// after what changes it, and the keyboard rules of the panel.

#include "shell/window.h"

#include "core/platform.h"
#include "game/playfield_text.h"
#include "game/state.h"
#include "shell/error_box.h"
#include "shell/spin_button.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cmath>

bool Window::dispatch(const std::function<void()>& handler) {
    bool ran = true;
    std::string rejected;
    const bool outer = handling_;
    handling_ = true;
    try {
        handler();
    } catch (const ConversionError& error) {
        ran = false;
        rejected = error.text();
    }
    handling_ = outer;
    if (outer)
        return ran;
    // A close asked for during the handler ends the program as "終了" does.
    if (closeRequested_) {
        close();
        return false;
    }
    if (!ran)
        ShowConversionError(this, rejected);
    return ran;
}

void Window::closeEvent(QCloseEvent* e) {
    // On Wayland the toolkit reads the compositor's requests while a solve
    // waits for its repaint, so a close can come in the middle of a handler;
    // taking the window down then would pull it from under that repaint.
    // The handler is told instead, and the window closes when it returns.
    if (handling_) {
        closeRequested_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void Window::dispatchLayOut(const std::function<void()>& handler) {
    // A solve tells the playfield once, at its end, not at each move.
    if (dispatch(handler))
        tellPlayfield(PlayfieldText(game));
}

void Window::pressField(const FieldPress& press) {
    const GameState before = game;
    dispatch([&] { hanoi_.FormMouseDown(press.button, press.x, press.y); });
    const std::string text = PressText(before, game, press);
    if (!text.empty())
        tellPlayfield(text);
}

void Window::wireEvents() {
    // Every handler runs through dispatch, which shows a conversion error.
    Thanoi* const form = &hanoi_;
    auto route = [this, form](auto* sender, auto signal, void (Thanoi::*handler)()) {
        connect(sender, signal, this,
                [this, form, handler] { dispatch([form, handler] { (form->*handler)(); }); });
    };
    auto routeLayOut = [this, form](auto* sender, auto signal, void (Thanoi::*handler)()) {
        connect(sender, signal, this,
                [this, form, handler] { dispatchLayOut([form, handler] { (form->*handler)(); }); });
    };
    routeLayOut(btnAuto, &QPushButton::clicked, &Thanoi::btnAutoClick);
    route(btnExit, &QPushButton::clicked, &Thanoi::btnExitClick);
    routeLayOut(BBReset, &QPushButton::clicked, &Thanoi::BBResetClick);
    routeLayOut(SpnBtnDan, &SpinButtonWidget::downClick, &Thanoi::SpnBtnDanDownClick);
    routeLayOut(SpnBtnDan, &SpinButtonWidget::upClick, &Thanoi::SpnBtnDanUpClick);
    route(SpnBtnDelay, &SpinButtonWidget::downClick, &Thanoi::SpnBtnDelayDownClick);
    route(SpnBtnDelay, &SpinButtonWidget::upClick, &Thanoi::SpnBtnDelayUpClick);
    route(MTimer, &QTimer::timeout, &Thanoi::MTimerTimer);
    route(PTimer, &QTimer::timeout, &Thanoi::PTimerTimer);
    edtDelay->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(btnAuto), static_cast<QWidget*>(btnExit),
                       static_cast<QWidget*>(BBReset), static_cast<QWidget*>(SpnBtnDan),
                       static_cast<QWidget*>(SpnBtnDelay)})
        w->installEventFilter(this);
}

bool Window::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::ScreenChangeInternal)
        followScreen();
    // The set-up runs again when the window is first activated, and only then.
    if (e->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        dispatchLayOut([this] { hanoi_.FormCreate(); });
        edtDelay->setFocus(Qt::ActiveWindowFocusReason);
    }
    return QWidget::event(e);
}

void Window::mousePressEvent(QMouseEvent* e) {
    TMouseButton button;
    switch (e->button()) {
    case Qt::LeftButton:
        button = mbLeft;
        break;
    case Qt::RightButton:
        button = mbRight;
        break;
    case Qt::MiddleButton:
        button = mbMiddle;
        break;
    default:
        return;
    }
    const int x = static_cast<int>(std::floor(e->position().x()));
    const int y = static_cast<int>(std::floor(e->position().y()));
    pressField({button, x, y});
}

bool Window::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    if (watched == edtDelay) {
        const QString text = key->text();
        if (text.size() != 1)
            return false;
        char32_t typed = text.front().unicode();
        const bool ran = dispatch([&] { hanoi_.edtDelayKeyPress(typed); });
        // The key was taken for a solve, which ran to its end.
        if (ran && typed == 0)
            tellPlayfield(PlayfieldText(game));
        return typed == 0;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const bool spin = widget == SpnBtnDan || widget == SpnBtnDelay;
    switch (key->key()) {
    case Qt::Key_Left:
        return moveFocusAlongPanel(widget, -1);
    case Qt::Key_Right:
        return moveFocusAlongPanel(widget, +1);
    case Qt::Key_Up:
        return !spin && moveFocusAlongPanel(widget, -1);
    case Qt::Key_Down:
        return !spin && moveFocusAlongPanel(widget, +1);
    default:
        return false;
    }
}

bool Window::moveFocusAlongPanel(QWidget* from, int step) {
    const int n = static_cast<int>(panelOrder_.size());
    for (int i = 0; i < n; ++i) {
        if (panelOrder_[i] == from) {
            panelOrder_[(i + step + n) % n]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}
