// The window's events as both front ends hand them over: the creation, the
// first activation, the timers' ticks, the mouse's presses, the touches and the keys'
// presses on the towers, each run through the form's dispatcher, and the reports that
// tell the front end what a handler did.

#include "game/thanoi.h"

#include "game/state.h"
#include "game/touch_play.h"

#include <utility>

Thanoi::Thanoi(const WindowMaker& makeWindow) {
    Create(makeWindow(*this));
    // The window exists with its controls: the timers start, and the create
    // event runs the set-up.
    MTimer.Start();
    PTimer.Start();
    Handle([this] { FormCreate(); });
}

Thanoi::~Thanoi() {
    Destroy();
}

bool Thanoi::WindowActivated() {
    // The set-up runs again when the window is first activated, and only
    // then.
    if (activated_)
        return false;
    activated_ = true;
    Handle([this] { FormCreate(); });
    return true;
}

void Thanoi::TimerTicked(const Timer& timer) {
    // A timer that comes due more than once while a handler runs ticks once
    // after it.
    if (&timer == &MTimer)
        dispatcher.DeliverTick(&timer, [this] { MTimerTimer(); });
    else if (&timer == &PTimer)
        dispatcher.DeliverTick(&timer, [this] { PTimerTimer(); });
}

void Thanoi::FieldPressed(const FieldPress& press) {
    Handle([this, press] { FormMouseDown(press.button, press.x, press.y); });
}

void Thanoi::FieldTouched(int x, int y) {
    Handle([this, x, y] {
        const FieldPress press = TouchPress(game, x, y);
        FormMouseDown(press.button, press.x, press.y);
    });
}

void Thanoi::TowerPressed(std::function<std::optional<TowerPress>()> findPress) {
    Handle([this, findPress = std::move(findPress)] {
        if (const std::optional<TowerPress> press = findPress())
            PressTower(*press);
    });
}

void Thanoi::Listen(std::function<void(const GameReport&)> listener) {
    listener_ = std::move(listener);
}

void Thanoi::report(const GameReport& what) {
    if (listener_)
        listener_(what);
}
