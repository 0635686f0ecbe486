#pragma once
// The null front end: a window that only records what is asked of it, with
// controls backed by plain values. It stands in for the desktop in the logic
// tests and the fuzzers, which run without a screen.

#include "core/form_layout.h"
#include "game/thanoi.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NullEditBox : public EditBoxPeer {
  public:
    explicit NullEditBox(std::string text = {}) : text(std::move(text)) {}
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::string text;
};

class NullPanel : public PanelPeer {
  public:
    void SetTop(int value) override { top = value; }
    void SetWidth(int value) override { width = value; }
    void SetHeight(int value) override { height = value; }
    int top = storedPanel.top, width = storedPanel.width, height = storedPanel.height;
};

// The null front end's timers never tick: a test runs the tick handlers
// itself.
class NullTimer : public TimerPeer {
  public:
    void Start() override {}
    void SetInterval(int) override {}
};

class NullWindow final : public FormPeer {
  public:
    explicit NullWindow(Thanoi& hanoi);

    // The null front end's window for a form, as Thanoi's constructor asks
    // for it.
    static std::unique_ptr<FormPeer> Make(Thanoi& hanoi);

    void SetWindowPos(int x, int y) override;
    void SetClientSize(int width, int height) override;
    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    void Close() override { closed = true; }
    // Runs the test's desktopAsks, as the desktop's requests come in during
    // a long handler.
    void AnswerDesktop() override;
    // Records the rejected text, as the error box shows it.
    void ShowErrorBox(const std::string& rejected) override { errorBoxes.push_back(rejected); }

    // The player closes the window from its frame, as the desktop's close
    // asks the form whether it may.
    void AskToClose();
    // The window resized by the player (not by the game); the canvas follows.
    void Resize(int width, int height);

    // The window as it stands: its stored place and size until the set-up.
    int left = storedWindow.left, top = storedWindow.top, width = storedWindow.width,
        height = storedWindow.height;
    bool closed = false;
    // Set by a test: what the desktop brings each time a long handler
    // answers it (null: nothing).
    std::function<void()> desktopAsks;
    // The rejected texts of every error box shown, in order.
    std::vector<std::string> errorBoxes;
    // Every report of the game, in order.
    std::vector<GameReport> reports;

    // An edit box by its control's name: the elapsed time (edtPT), the time
    // of day (edtNT), the delay (edtDelay) or the disk count (edtTower).
    NullEditBox& editBox(std::string_view name);
    NullPanel pnlMain;

  private:
    // Each control bound to the null control of its kind; each edit box to
    // one of its own.
    void bind(EditBox& box, const char* name);
    void bind(Panel& panel, const char* name);
    void bind(Timer& timer, const char* name);
    void bind(ControlHandle<ControlPeer>& control, const char* name);

    Thanoi& hanoi_;
    std::map<std::string, NullEditBox> editBoxes_;
    NullTimer timer_;
    ControlPeer control_;
};

// The null window of a form made by NullWindow::Make.
NullWindow& nullWindowOf(const Thanoi& hanoi);
