#include "dispatcher.h"

#include "platform.h"

#include <algorithm>
#include <utility>

void Dispatcher::Deliver(Handler handler, Finish finish) {
    Event event{std::move(handler), std::move(finish)};
    if (handling_) {
        hold(std::move(event));
        return;
    }
    // A handler started by a held event being handed on runs now, and leaves
    // the held events after it to the loop that hands them on: the delivery
    // of its own event goes on after it (a key press's handler returns to
    // the box, which then types the key), and ends before the next event
    // starts. Were they run from here, each key would be typed after all the
    // keys behind it, and a word typed during a solve would come out
    // reversed.
    const bool handedOn = passingOn_;
    run(event);
    if (handedOn)
        return;
    // What came while it ran, in order. A finish that runs a loop of its own
    // (an error box) may deliver and run events itself; they all come from
    // the front of the one queue.
    while (!held_.empty()) {
        Event next = std::move(held_.front());
        held_.pop_front();
        if (!next.passOn)
            --heldHandlers_;
        run(next);
    }
}

void Dispatcher::DeliverTick(const void* source, Handler handler, Finish finish) {
    Event event{std::move(handler), std::move(finish), source};
    if (!handling_) {
        Deliver(std::move(event.handler), std::move(event.finish));
        return;
    }
    const bool alreadyHeld = std::any_of(
        held_.begin(), held_.end(), [source](const Event& e) { return e.tickSource == source; });
    if (!alreadyHeld)
        hold(std::move(event));
}

void Dispatcher::hold(Event event) {
    if (!event.passOn) {
        if (heldHandlers_ >= heldBound)
            return;
        ++heldHandlers_;
    }
    held_.push_back(std::move(event));
}

void Dispatcher::PassOn(Handler deliver) {
    Event event{std::move(deliver), {}, nullptr, true};
    if (handling_)
        held_.push_back(std::move(event));
    else
        run(event);
}

void Dispatcher::run(const Event& event) {
    if (event.passOn) {
        const bool outer = std::exchange(passingOn_, true);
        event.handler();
        passingOn_ = outer;
        return;
    }
    // The handler and its finish run events as any handler does (an error
    // box's loop delivers new ones, and they run the held ones after them).
    const bool outer = std::exchange(passingOn_, false);
    std::optional<std::string> rejected;
    handling_ = true;
    try {
        event.handler();
    } catch (const ConversionError& error) {
        rejected = error.text();
    }
    handling_ = false;
    if (closeRequested_) {
        // The program ends as 終了 ends it; nothing held runs any more.
        closeRequested_ = false;
        held_.clear();
        heldHandlers_ = 0;
        passingOn_ = outer;
        close_();
        return;
    }
    if (event.finish)
        event.finish(rejected);
    passingOn_ = outer;
}
