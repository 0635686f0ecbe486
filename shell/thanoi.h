#pragma once
// The main window: the playfield with its canvas, the control panel, and
// every routine of the game as a method. Each method is defined in the
// folder of its subsystem: set-up, towers, mouse play and solver in game/,
// drawing in scene/, clocks and panel commands in panel/, and the window's
// own plumbing here in shell/.

#include "game/field_press.h"
#include "shell/canvas.h"
#include "shell/controls.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class PlayfieldView;
class QLabel;
class QPushButton;
class SpinButton;

class Thanoi : public QWidget {
    Q_OBJECT

  public:
    Thanoi();
    ~Thanoi() override;

    // Controls, in the order of the window's layout.
    EditBox edtPT;
    EditBox edtNT;
    QLabel* lblKeika;
    QLabel* lblGenzai;
    QPushButton* btnAuto;
    QPushButton* btnExit;
    QPushButton* BBReset;
    Panel pnlMain;
    QLabel* LblSpeed;
    QLabel* LblReset;
    EditBox edtDelay;
    EditBox edtTower;
    QLabel* lblDan;
    SpinButton* SpnBtnDan;
    SpinButton* SpnBtnDelay;
    Timer MTimer;
    Timer PTimer;
    QLabel* Label1;

    // The picture of the client area.
    Canvas canvas;

    // Set-up (game/setup.cpp).
    void FormCreate();
    void init();

    // Towers and moves (game/towers.cpp).
    int push(int t);
    int pop(int t);
    void disk(int t, Color colour);
    void Move(int from, int to);

    // Mouse play (game/mouse_play.cpp).
    void FormMouseDown(TMouseButton Button, int X, int Y);

    // Automatic solver (game/solver.cpp).
    void btnAutoClick();
    void edtDelayKeyPress(char32_t& Key);
    void Movetower(int n, int from, int to, int via);
    void movedisk(int from, int to);
    static void delay(int count);

    // Scene (scene/scene.cpp, scene/moon.cpp).
    void gcls();
    void hosi();
    void gamen();
    void MTimerTimer();
    void moon();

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

    // The window as the set-up and the commands handle it (shell/window_ops.cpp).
    void SetWindowPos(int left, int top);
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void Close();

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void buildPanel();
    void wireEvents();
    void describeControls();
    // Runs a handler; a conversion error stops it and shows the error box.
    // True when the handler ran to its end.
    bool dispatch(const std::function<void()>& handler);
    // Runs the set-up or the solver, which lay the towers out anew; the
    // playfield is told again when it ran to its end.
    void dispatchLayOut(const std::function<void()>& handler);
    // A press on the playfield, from the mouse or a key, and what it did
    // told to screen readers.
    void pressField(const FieldPress& press);
    // Gives the playfield a new description, which screen readers are told
    // of (shell/playfield_view.cpp).
    void tellPlayfield(const std::string& text);
    // The keys that play (shell/play_keys.cpp).
    void bindPlayKeys();
    void showDamage();
    void flushDamage();
    // Paces the canvas's flushes to the refresh rate of the window's screen.
    void followScreen();
    bool moveFocusAlongPanel(QWidget* from, int step);

    // The panel's controls in tab order, tab stops or not.
    std::array<QWidget*, 9> panelOrder_{};
    PlayfieldView* playfield_ = nullptr;
    bool activated_ = false;
    bool damageQueued_ = false;
};
