#include "shell/window/held_input.h"

#include "core/dispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <optional>

namespace {

// A touch is not held: no widget of the window takes touches, so the toolkit
// makes mouse events of each, and those are held. A touch held and handed on
// later would make none.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

HeldInput::HeldInput(Dispatcher& dispatcher)
    : dispatcher_(dispatcher), counts_(std::make_shared<Counts>()) {}

bool HeldInput::eventFilter(QObject* watched, QEvent* e) {
    if (!dispatcher_.Handling())
        return false;
    if (!isInput(e->type()))
        return false;
    if (e->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
        return true;
    hold(watched, e);
    return true;
}

void HeldInput::hold(QObject* watched, QEvent* e) {
    Counts& counts = *counts_;
    std::optional<Control> control;
    bool press = false, release = false;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(e);
        control = Control{true, key->nativeScanCode() ? int(key->nativeScanCode()) : key->key()};
        press = e->type() == QEvent::KeyPress;
        release = !press;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        control = Control{false, int(static_cast<QMouseEvent*>(e)->button())};
        press = e->type() != QEvent::MouseButtonRelease;
        release = !press;
        break;
    default:
        break;
    }
    const int room = Dispatcher::heldBound - counts.held - counts.releasesDue;
    if (release) {
        if (int& dropped = counts.pressesDropped[*control]; dropped > 0) {
            --dropped;
            return;
        }
        if (int& held = counts.pressesHeld[*control]; held > 0) {
            --held;
            --counts.releasesDue;
        } else if (room < 1) {
            return;
        }
    } else if (press) {
        if (room < 2) {
            ++counts.pressesDropped[*control];
            return;
        }
        ++counts.pressesHeld[*control];
        ++counts.releasesDue;
    } else if (room < 1) {
        return;
    }
    ++counts.held;
    // Its room comes back when it has been delivered, or dropped by a close;
    // once nothing is held, neither are the releases still due.
    std::shared_ptr<void> slot(nullptr, [counts = counts_](void*) {
        if (--counts->held == 0)
            *counts = Counts{};
    });
    std::shared_ptr<QEvent> copy(e->clone());
    dispatcher_.PassOn([receiver = QPointer<QObject>(watched), copy, slot] {
        if (receiver)
            QCoreApplication::sendEvent(receiver, copy.get());
    });
}
