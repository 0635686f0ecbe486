#pragma once
// The platform's form: a window with its canvas, seen from the game's side.
// The real window (a toolkit's, or the null front end's record of what was
// asked of it) sits behind FormPeer, which the front end provides.

#include "canvas.h"
#include "dispatcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What a front end's window does for its form.
class FormPeer {
  public:
    virtual ~FormPeer() = default;
    virtual void SetWindowPos(int left, int top) = 0;
    virtual void SetClientSize(int width, int height) = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual void Close() = 0;
    // Handles what the desktop has asked of the window since the event loop
    // last ran: a close, an expose, a configure, the window manager's or
    // compositor's ping, a lost display. The player's input, and whatever
    // else would start a handler, is held by the dispatcher meanwhile.
    virtual void AnswerDesktop() = 0;
    // A handler stopped at a text that is not an integer: the error box,
    // with that text. It runs when no handler runs, so the timers tick while
    // the box is open.
    virtual void ShowErrorBox(const std::string& rejected) = 0;
};

class Form {
  public:
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The picture of the client area.
    Canvas canvas;
    // Every event's handler runs through it.
    Dispatcher dispatcher{[this] { Close(); }};

    // The window as the set-up and the commands handle it.
    void SetWindowPos(int left, int top);
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void Close();
    // The player asked to close the window during the running handler: a
    // long handler stops early, and the window closes when it returns.
    bool CloseRequested() const;
    // For a handler that holds up the event loop, called often (between two
    // moves, and inside a busy wait): at most once per display frame, the
    // desktop's requests are answered, so the window goes on responding. False
    // once a close is asked for, and the handler is to stop.
    bool KeepResponding();

    // Runs an event's handler through the dispatcher: now, or after the
    // handler that runs. When it stops at a conversion error the error box
    // shows the rejected text; when it ran to its end, after runs.
    void Handle(std::function<void()> handler, std::function<void()> after = {});
    // The same for the repeat of a control held down (a spinner's half),
    // which source stands for: while a handler runs, its repeats are held
    // once, as a timer's ticks are, and the control steps once for the
    // handler's whole length.
    void HandleRepeat(const void* source, std::function<void()> handler);
    // The desktop asks to close the window (its frame's close, the window
    // manager's): true when it may close now. While a handler runs it may
    // not: the handler is told to stop (CloseRequested) and the window closes
    // when it returns.
    bool MayCloseNow();

    // The front end's window.
    FormPeer& Peer() const { return *peer_; }

  protected:
    Form() = default;
    ~Form();
    // Gives the form its window.
    void Create(std::unique_ptr<FormPeer> peer);
    // Closes the window for good, while the form's controls still exist.
    void Destroy();

  private:
    // What follows a handler: the error box at a conversion error, otherwise
    // after.
    Dispatcher::Finish finishFor(std::function<void()> after);

    std::unique_ptr<FormPeer> peer_;
    // The tick count when the desktop was last answered.
    std::uint32_t lastAnswered_ = 0;
};
