// The main window's event wiring: every control, timer and window event to
// its handler, the conversion error caught on the way, the playfield told
// after what changes it, the desktop answered during a handler, and the
// keyboard rules of the panel.

#include "shell/window/desktop_window.h"

#include "core/platform.h"
#include "game/playfield_text.h"
#include "game/spoken_messages.h"
#include "game/state.h"
#include "shell/widgets/spin_button.h"
#include "shell/window/error_box.h"
#include "shell/window/key_repeats.h"
#include "shell/window/playfield_view.h"
#include "shell/window/qt_controls.h"
#include "shell/window/spoken_notice.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

void DesktopWindow::ShowErrorBox(const std::string& rejected) {
    // Said once the window has its focus back, whether the toolkit gives it
    // back as the box closes or the desktop does later: a screen reader
    // speaks the window and the focused box then, which would cut a message
    // said before.
    sayOnReturn_ = UnchangedMessage();
    ShowConversionError(this, rejected);
    if (isActiveWindow())
        sayAfterReturn();
}

void DesktopWindow::closeEvent(QCloseEvent* e) {
    // A solve answers the desktop between its moves, so a close can come in
    // the middle of a handler; taking the window down then would pull it
    // from under the handler, so the form says when it may close.
    if (!hanoi_.MayCloseNow()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void DesktopWindow::AnswerDesktop() {
    // Everything the desktop has sent is handled, the window manager's close
    // among it (which the toolkit counts as input on X11). The player's input
    // is held meanwhile (heldInput_), and whatever would run a handler (a
    // timer, a queued call, a screen reader's press) by the dispatcher.
    QCoreApplication::instance()->installEventFilter(&heldInput_);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&heldInput_);
}

void DesktopWindow::hear(const GameReport& what) {
    switch (what.kind) {
    case GameReport::Kind::newGame:
    case GameReport::Kind::solveEnded:
        tellPlayfield(PlayfieldText(game));
        break;
    case GameReport::Kind::press:
        if (const std::string text = PressText(what.press, game); !text.empty())
            tellPlayfield(text);
        break;
    case GameReport::Kind::solveStarted:
        // A solve tells the playfield once, at its end, not at each move.
    case GameReport::Kind::solvedByPlayer:
        // The move's own report has told it.
        break;
    }
    // The set-ups before the first activation are the game's start, not a
    // new game the player asked for.
    if (what.kind != GameReport::Kind::newGame || newGamesSaid_)
        say(ReportMessage(what));
}

void DesktopWindow::tellPlayfield(const std::string& text) {
    playfield_->tell(QString::fromStdString(text));
}

void DesktopWindow::say(const std::string& words) {
    if (words.empty())
        return;
    const QString text = QString::fromStdString(words);
    notice_->say(text);
    emit said(text);
}

void DesktopWindow::sayAfterReturn() {
    if (sayOnReturn_.empty())
        return;
    // After the focus, which the toolkit gives back after this event.
    QMetaObject::invokeMethod(
        this, [this, words = std::exchange(sayOnReturn_, {})] { say(words); },
        Qt::QueuedConnection);
}

void DesktopWindow::wireEvents() {
    // Every handler runs through the form's dispatcher, which shows a
    // conversion error.
    Thanoi* const form = &hanoi_;
    auto route = [this, form](auto* sender, auto signal, void (Thanoi::*handler)()) {
        connect(sender, signal, this,
                [form, handler] { form->Handle([form, handler] { (form->*handler)(); }); });
    };
    auto* solve = widgetOf<QPushButton>(hanoi_.btnAuto);
    auto* quit = widgetOf<QPushButton>(hanoi_.btnExit);
    auto* reset = widgetOf<QPushButton>(hanoi_.BBReset);
    auto* countSpin = widgetOf<SpinButtonWidget>(hanoi_.SpnBtnDan);
    auto* delaySpin = widgetOf<SpinButtonWidget>(hanoi_.SpnBtnDelay);
    route(solve, &QPushButton::clicked, &Thanoi::btnAutoClick);
    route(quit, &QPushButton::clicked, &Thanoi::btnExitClick);
    route(reset, &QPushButton::clicked, &Thanoi::BBResetClick);
    route(countSpin, &SpinButtonWidget::downClick, &Thanoi::SpnBtnDanDownClick);
    route(countSpin, &SpinButtonWidget::upClick, &Thanoi::SpnBtnDanUpClick);
    route(delaySpin, &SpinButtonWidget::downClick, &Thanoi::SpnBtnDelayDownClick);
    route(delaySpin, &SpinButtonWidget::upClick, &Thanoi::SpnBtnDelayUpClick);
    // A half held down through a solve repeats its step at most once for the
    // whole solve, as a timer ticks once after it.
    auto repeat = [this, form](SpinButtonWidget* spin, auto signal, const SpinHalf* half,
                               void (Thanoi::*handler)()) {
        connect(spin, signal, this, [form, half, handler] {
            form->HandleRepeat(half, [form, handler] { (form->*handler)(); });
        });
    };
    repeat(countSpin, &SpinButtonWidget::downRepeat, countSpin->downHalf(),
           &Thanoi::SpnBtnDanDownClick);
    repeat(countSpin, &SpinButtonWidget::upRepeat, countSpin->upHalf(), &Thanoi::SpnBtnDanUpClick);
    repeat(delaySpin, &SpinButtonWidget::downRepeat, delaySpin->downHalf(),
           &Thanoi::SpnBtnDelayDownClick);
    repeat(delaySpin, &SpinButtonWidget::upRepeat, delaySpin->upHalf(),
           &Thanoi::SpnBtnDelayUpClick);
    for (Timer* timer : {&hanoi_.MTimer, &hanoi_.PTimer})
        connect(widgetOf<QTimer>(*timer), &QTimer::timeout, this,
                [form, timer] { form->TimerTicked(*timer); });
    widgetOf<QLineEdit>(hanoi_.edtDelay)->installEventFilter(this);
    widgetOf<QLineEdit>(hanoi_.edtTower)->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{solve, quit, reset, countSpin, delaySpin})
        w->installEventFilter(this);
}

bool DesktopWindow::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::ScreenChangeInternal)
        followScreen();
    // The first activation runs the set-up again and puts the focus in the
    // delay box.
    if (e->type() == QEvent::WindowActivate && hanoi_.WindowActivated()) {
        widgetOf<QLineEdit>(hanoi_.edtDelay)->setFocus(Qt::ActiveWindowFocusReason);
        // After the title and the focused box, as a screen reader says them.
        QMetaObject::invokeMethod(
            this, [this] { notice_->introduce(accessibleDescription()); }, Qt::QueuedConnection);
    }
    if (e->type() == QEvent::WindowActivate) {
        newGamesSaid_ = true;
        sayAfterReturn();
    }
    return QWidget::event(e);
}

void DesktopWindow::mousePressEvent(QMouseEvent* e) {
    const int x = static_cast<int>(std::floor(e->position().x()));
    const int y = static_cast<int>(std::floor(e->position().y()));
    // A touch on the playfield comes as the left press that the toolkit makes
    // of it; it picks or places by what is held when it runs.
    if (const QPointingDevice* device = e->pointingDevice();
        device && device->type() == QInputDevice::DeviceType::TouchScreen) {
        if (e->button() == Qt::LeftButton)
            hanoi_.FieldTouched(x, y);
        return;
    }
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
    hanoi_.FieldPressed({button, x, y});
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    if (watched == widgetOf(hanoi_.edtDelay)) {
        const QString text = key->text();
        if (text.size() != 1)
            return false;
        // Keys are the player's input, which the toolkit holds back while a
        // handler runs, so this one runs now; a key taken for a solve is not
        // typed into the box.
        auto typed = std::make_shared<char32_t>(text.front().unicode());
        // A key that starts a solve starts no other while it is held. It is
        // taken before the solve, during which its release may come, and
        // given back when it was only typed.
        keyRepeats_->taken(*key);
        hanoi_.Handle([this, typed] { hanoi_.edtDelayKeyPress(*typed); });
        if (*typed != 0)
            keyRepeats_->forget(*key);
        return *typed == 0;
    }
    if (watched == widgetOf(hanoi_.edtTower)) {
        // Up and Down in the disk-count box are its spinner's halves, so
        // every count is reachable from the keyboard; the box takes no other
        // key from here.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* countSpin = widgetOf<SpinButtonWidget>(hanoi_.SpnBtnDan);
        if (key->key() == Qt::Key_Up)
            emit countSpin->upClick();
        else if (key->key() == Qt::Key_Down)
            emit countSpin->downClick();
        else
            return false;
        return true;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const bool spin =
        watched == widgetOf(hanoi_.SpnBtnDan) || watched == widgetOf(hanoi_.SpnBtnDelay);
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

bool DesktopWindow::moveFocusAlongPanel(QWidget* from, int step) {
    const int n = static_cast<int>(panelOrder_.size());
    for (int i = 0; i < n; ++i) {
        if (panelOrder_[i] == from) {
            panelOrder_[(i + step + n) % n]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}
