#pragma once
// The game's one dispatch of events. Every handler that the window runs for
// the player, a timer or the desktop goes through it, and one runs to its end
// before the next starts: what arrives while a handler runs (a timer's tick,
// a click, a key, a button pressed by a screen reader, a queued call) is held
// and runs after it, in the order it came; a timer's ticks held more than
// once run once. A close asked for while a handler runs is only noted, for a
// long handler to stop early; when the handler returns the window closes, and
// what was held never runs.

#include <deque>
#include <functional>
#include <optional>
#include <string>

class Dispatcher {
  public:
    // The most events of each kind that wait for a handler: handlers, and the
    // window's own events (the player's input, which the front end bounds).
    // As a full message queue refuses a new message, a handler that comes
    // when this many wait is dropped: what came first runs.
    static constexpr int heldBound = 10000;

    using Handler = std::function<void()>;
    // What the front end does once its handler has returned: given the text
    // that a conversion error rejected, or nothing when the handler ran to
    // its end. It runs when no handler runs, so an error box it shows lets the
    // timers tick.
    using Finish = std::function<void(const std::optional<std::string>& rejected)>;

    // close carries out a close asked for during a handler.
    explicit Dispatcher(std::function<void()> close) : close_(std::move(close)) {}

    // Runs the handler, then finish, now; or, while a handler runs, after it.
    void Deliver(Handler handler, Finish finish = {});
    // The same for a tick of the timer that source stands for, or a repeat
    // of a control held down; while a tick of that source is held, this one
    // is dropped, so a timer that came due more than once during a handler
    // runs once after it.
    void DeliverTick(const void* source, Handler handler, Finish finish = {});

    // Hands an event of the window (the player's input, held back by the
    // front end while a handler ran) on to the front end's own handling: now,
    // or, while a handler runs, in its place among the held events. It runs
    // as an event of the window, not as a handler, so the handler it starts
    // runs at once; the held events after it wait until its delivery is
    // whole, the control's own part of it (a key typed into a box) included.
    void PassOn(Handler deliver);

    // True while a handler runs.
    bool Handling() const { return handling_; }
    // The player asked to close the window while a handler runs.
    void RequestClose() { closeRequested_ = true; }
    bool CloseRequested() const { return closeRequested_; }

  private:
    struct Event {
        Handler handler;
        Finish finish;
        const void* tickSource = nullptr;
        bool passOn = false;
    };
    void hold(Event event);
    void run(const Event& event);

    std::function<void()> close_;
    std::deque<Event> held_;
    bool handling_ = false;
    // How many of the held events are handlers, not the window's own.
    int heldHandlers_ = 0;
    // True while a held event of the window is being handed on, outside the
    // handlers it starts.
    bool passingOn_ = false;
    bool closeRequested_ = false;
};
