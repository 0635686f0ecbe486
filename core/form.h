#pragma once
// The platform's form: a window with its canvas, seen from the game's side.
// The real window (a toolkit's, or the null front end's record of what was
// asked of it) sits behind FormPeer, which the front end provides.

#include "canvas.h"

#include <memory>

// What a front end's window does for its form.
class FormPeer {
  public:
    virtual ~FormPeer() = default;
    // The form and its controls exist: start the timers and run the create
    // event's handler.
    virtual void Created() = 0;
    virtual void SetWindowPos(int left, int top) = 0;
    virtual void SetClientSize(int width, int height) = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual void Close() = 0;
    // True once the player has asked to close the window while a handler
    // runs; the window closes when the handler returns.
    virtual bool CloseRequested() const = 0;
};

class Form {
  public:
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The picture of the client area.
    Canvas canvas;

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

    // The front end's window.
    FormPeer& Peer() const { return *peer_; }

  protected:
    Form() = default;
    ~Form();
    // Gives the form its window and fires the create event.
    void Create(std::unique_ptr<FormPeer> peer);
    // Closes the window for good, while the form's controls still exist.
    void Destroy();

  private:
    std::unique_ptr<FormPeer> peer_;
};
