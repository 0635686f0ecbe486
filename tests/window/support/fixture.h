#pragma once
// A fresh game in a real window, shown offscreen: the game variables and the
// star generator back at their process-start values, beeps recorded instead
// of played, and the tick counter set by the test.

#include "core/platform.h"
#include "core/thanoi.h"
#include "null/null_game.h"
#include "shell/panel_frame.h"
#include "shell/spin_button.h"
#include "shell/window.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameFixture {
  public:
    // Resets the game, installs the recording sink and the settable clock
    // (starting at startTicks), creates the window and, when show is true,
    // shows and activates it so that both set-ups have run.
    explicit GameFixture(bool show = true, std::uint32_t startTicks = 1000);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    Thanoi& win() { return *window_; }
    Thanoi* operator->() { return window_.get(); }
    // The desktop window, with the widgets of the controls.
    Window& ui() { return windowOf(*window_); }
    // A set-up with the given disk count and delay text, its start picture
    // drawn by one animation tick, the timers stopped so that only the test
    // changes the picture, and the beeps so far forgotten.
    void startGame(const std::string& count, const std::string& delay = "800");
    // Where the game differs from what a row of play expects: the sounds
    // since the start picture, the tower the held disk came from (0: none
    // held), the towers' counts, their rules and the picture. Empty when all
    // of it agrees.
    QString playFault(const QString& sounds, int held, const QList<int>& counts) const;
    // Saves the window's picture as name.png in the folder that the variable
    // TAVIK_PICTURE_DIR names, when it names one: pictures of a game to hold
    // against those of another build, for a change that must move no pixel.
    void savePicture(const QString& name);
    RecordingBeeps beeps;

  private:
    BeepSink* previousSink_;
    std::unique_ptr<Thanoi> window_;
};

// A control of the window by its field name; null for a name that is none.
QWidget* controlNamed(Window& w, const QString& field);

// What an error box showed.
struct ErrorBox {
    bool shown = false;
    QString title;
    QString text;
    int icon = 0; // QMessageBox::Icon
    int buttons = 0;
};

// Runs action; any modal message box that it opens is read and closed with
// its OK button. Returns what the first one showed.
ErrorBox catchErrorBox(const std::function<void()>& action);
