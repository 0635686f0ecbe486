#pragma once
// A fresh game (the harness's GameStart) in a real window, shown offscreen.

#include "core/platform.h"
#include "game/thanoi.h"
#include "harness/game_start.h"
#include "shell/widgets/panel_frame.h"
#include "shell/widgets/spin_button.h"
#include "shell/window/desktop_window.h"

#include <QLatin1String>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

// The widget of a control by the control's field name, which the window
// gives it; the test stops when the window has no widget of that name and
// kind.
template <class Widget = QWidget> Widget* controlOf(DesktopWindow& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("the window has no control %s of that kind", name);
    return widget;
}

class GameFixture : public GameStart {
  public:
    // A fresh game in the desktop's window; activated, the window is shown
    // and activated so that both set-ups have run.
    explicit GameFixture(Start start = Start::activated, std::uint32_t startTicks = 1000);

    // The desktop window, and the widget of one of its controls by the
    // control's field name (controlOf).
    DesktopWindow& desktopWindow() { return desktopWindowOf(thanoi()); }
    template <class Widget = QWidget> Widget* control(const char* name) {
        return controlOf<Widget>(desktopWindow(), name);
    }
    // GameStart's start of a game with the timers stopped first, so that
    // only the test changes the picture.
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
};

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
