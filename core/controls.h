#pragma once
// The window's controls as the game, scene and panel code see them: handles
// with only the few properties that the handlers read or set. The front end
// binds each handle to its own implementation of the control.

#include <string>

// What a front end implements for each kind of control.
class EditBoxPeer {
  public:
    virtual ~EditBoxPeer() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class PanelPeer {
  public:
    virtual ~PanelPeer() = default;
    virtual void SetTop(int top) = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
};

class TimerPeer {
  public:
    virtual ~TimerPeer() = default;
    // The timer starts ticking, at its interval.
    virtual void Start() = 0;
    // Setting the interval it already has leaves the timer's rhythm alone.
    virtual void SetInterval(int milliseconds) = 0;
};

// A control that the handlers only receive events from.
class ControlPeer {
  public:
    virtual ~ControlPeer() = default;
};

template <class PeerType> class ControlHandle {
  public:
    void Bind(PeerType* peer) { peer_ = peer; }
    PeerType* Peer() const { return peer_; }

  protected:
    PeerType* peer_ = nullptr;
};

class EditBox : public ControlHandle<EditBoxPeer> {
  public:
    std::string Text() const { return peer_->Text(); }
    void SetText(const std::string& text) { peer_->SetText(text); }
};

class Panel : public ControlHandle<PanelPeer> {
  public:
    void SetTop(int top) { peer_->SetTop(top); }
    void SetWidth(int width) { peer_->SetWidth(width); }
    void SetHeight(int height) { peer_->SetHeight(height); }
};

class Timer : public ControlHandle<TimerPeer> {
  public:
    void Start() { peer_->Start(); }
    void SetInterval(int milliseconds) { peer_->SetInterval(milliseconds); }
};

class Label : public ControlHandle<ControlPeer> {};
class Button : public ControlHandle<ControlPeer> {};
class SpinButton : public ControlHandle<ControlPeer> {};
