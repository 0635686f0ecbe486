#pragma once
// The main window: the playfield with its canvas, the control panel, and
// every routine of the game as a method. Each method is defined in the
// folder of its subsystem: set-up, towers, manual play and solver in game/,
// drawing in scene/, clocks and panel commands in panel/; the window's
// events as the front ends hand them over in game/window_events.cpp. The
// real window and its controls come from the front end (shell/ for the
// desktop, null/ for the logic tests and fuzzers), which the constructor
// asks for them.
// The game's variables are no members: they live outside the class, one
// instance for the process (game/state.h).

#include "core/colors.h"
#include "core/controls.h"
#include "core/form.h"
#include "core/mouse_button.h"
#include "game/field_press.h"
#include "game/game_report.h"
#include "game/play_rule.h"

#include <functional>
#include <memory>
#include <optional>

class Thanoi;
// Makes the front end's window for a form and binds the form's controls to
// the front end's controls.
using WindowMaker = std::function<std::unique_ptr<FormPeer>(Thanoi&)>;

// Thanoi: T, the prefix of a class name, and Hanoi.
class Thanoi : public Form {
  public:
    explicit Thanoi(const WindowMaker& makeWindow);
    ~Thanoi();

    // Controls, in the order of the window's layout.
    EditBox edtPT;   // the time elapsed since the last reset (経過時間)
    EditBox edtNT;   // the time of day (現在時間)
    Label lblKeika;  // Keika (経過): elapsed, edtPT's caption
    Label lblGenzai; // Genzai (現在): current, edtNT's caption
    Button btnAuto;
    Button btnExit;
    Button BBReset;
    Panel pnlMain;
    Label LblSpeed;
    Label LblReset;
    EditBox edtDelay;
    EditBox edtTower;
    Label lblDan;         // Dan (段): tiers, the disk count's caption
    SpinButton SpnBtnDan; // the spinner of the disk count (Dan: tiers)
    SpinButton SpnBtnDelay;
    Timer MTimer;
    Timer PTimer;
    Label Label1;

    // Visits each control above with its name, in the same order: the one
    // list of the controls by name, through which each front end binds them
    // to its own and the desktop names its widgets.
    template <class Visit> void EachControl(Visit&& visit) {
        visit(edtPT, "edtPT");
        visit(edtNT, "edtNT");
        visit(lblKeika, "lblKeika");
        visit(lblGenzai, "lblGenzai");
        visit(btnAuto, "btnAuto");
        visit(btnExit, "btnExit");
        visit(BBReset, "BBReset");
        visit(pnlMain, "pnlMain");
        visit(LblSpeed, "LblSpeed");
        visit(LblReset, "LblReset");
        visit(edtDelay, "edtDelay");
        visit(edtTower, "edtTower");
        visit(lblDan, "lblDan");
        visit(SpnBtnDan, "SpnBtnDan");
        visit(SpnBtnDelay, "SpnBtnDelay");
        visit(MTimer, "MTimer");
        visit(PTimer, "PTimer");
        visit(Label1, "Label1");
    }

    // The window's events, as each front end hands them over, and the rules
    // they run by (game/window_events.cpp). Each runs its handler through the
    // form's dispatcher (Handle).
    // The window was activated: the first time, the set-up runs again and
    // this is true.
    bool WindowActivated();
    // A tick of MTimer or PTimer.
    void TimerTicked(const Timer& timer);
    // A press of the mouse on the playfield.
    void FieldPressed(const FieldPress& press);
    // A touch on the playfield, at the pixel x, y: the press it stands for
    // (game/touch_play.h) is found when it runs, from what is held then.
    void FieldTouched(int x, int y);
    // A key's press on a tower. The press is found when it runs, from the
    // towers as they stand then; none does nothing.
    void TowerPressed(std::function<std::optional<TowerPress>()> findPress);
    // The front end hears each report of the game through this, as it
    // happens.
    void Listen(std::function<void(const GameReport&)> listener);

    // Set-up (game/setup.cpp).
    void FormCreate();
    void init();

    // Towers and moves (game/towers.cpp).
    int push(int t);
    int pop(int t);
    void disk(int t, Color colour);
    void Move(int from, int to);

    // Manual play (game/manual_play.cpp): the mouse's press, turned into a
    // press on a tower, and a press on a tower by the mouse or a key, played
    // as the rule of play decides it (game/play_rule.h). Each press's
    // outcome is reported.
    void FormMouseDown(TMouseButton Button, int X, int Y);
    void PressTower(TowerPress press);

    // Automatic solver (game/solver.cpp).
    void btnAutoClick();
    void edtDelayKeyPress(char32_t& Key);
    void Movetower(int n, int from, int to, int via);
    void movedisk(int from, int to);
    void delay(int count);

    // Scene (scene/scene.cpp, scene/moon.cpp).
    // gcls (graphics cls): clears the screen, the whole client area in the
    // window colour.
    void gcls();
    void hosi();  // hosi (星): the stars
    void gamen(); // gamen (画面): the screen, the whole scene drawn anew
    void MTimerTimer();
    void moon();
    // The moon drawn again where it stands, after a full redraw that is no
    // animation tick (a solve's): it stays where it was, and its next step
    // paints this place over as usual.
    void keepMoon();

    // Clocks (panel/clocks.cpp).
    void PTimerTimer();
    void watch();

    // Panel commands (panel/commands.cpp).
    void SpnBtnDanDownClick();
    void SpnBtnDanUpClick();
    void SpnBtnDelayDownClick();
    void SpnBtnDelayUpClick();
    void BBResetClick();
    void btnExitClick();

  private:
    // The crescent in the moon's box at x, y.
    void crescent(int x, int y);
    // Tells the front end what a handler did.
    void report(const GameReport& what);

    std::function<void(const GameReport&)> listener_;
    bool activated_ = false;
};
