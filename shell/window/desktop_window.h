#pragma once
// The desktop front end's main window: the real window behind the form,
// with the control panel, the widgets of every control, the wiring of every
// event to its handler, the conversion error caught on the way, and the
// showing of the canvas. Its methods are in the files of this folder: its
// making in layout.cpp, its events in events.cpp, its painting in paint.cpp,
// its names for screen readers in accessibility.cpp and the playing keys in
// play_keys.cpp.

#include "game/thanoi.h"
#include "shell/window/held_input.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KeyRepeats;
class PlayfieldView;
class SpokenNotice;
struct PlayKey;

class DesktopWindow : public QWidget, public FormPeer {
    Q_OBJECT

  public:
    explicit DesktopWindow(Thanoi& hanoi);
    ~DesktopWindow() override;

    // The desktop's window for a form, as Thanoi's constructor asks for it.
    static std::unique_ptr<FormPeer> Make(Thanoi& hanoi);

    // The form's window operations: its place, size and closing, as the
    // set-up and the commands use them, and its answers to the desktop
    // during a handler.
    void SetWindowPos(int left, int top) override { move(left, top); }
    void SetClientSize(int width, int height) override { resize(width, height); }
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    void Close() override { close(); }
    void AnswerDesktop() override;
    void ShowErrorBox(const std::string& rejected) override;

  signals:
    // After each message for a screen reader (say), with its words.
    void said(const QString& words);

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // Makes the panel's widgets, each bound to its control's handle, through
    // which the window reaches it (widgetOf).
    void buildPanel();
    // Names each widget (objectName) as its control is.
    void nameControls();
    void wireEvents();
    // Gives the window and the panel their roles for screen readers; before
    // anything asks for them (shell/window/accessibility.cpp).
    static void installAccessibleRoles();
    void describeControls();
    // What the game reports, told to screen readers: the playfield's new
    // description after a new game, a press and a solve.
    void hear(const GameReport& what);
    // Gives the playfield a new description, which screen readers are told
    // of (shell/window/playfield_view.h).
    void tellPlayfield(const std::string& text);
    // Tells the player, through a screen reader, what just happened, without
    // moving the focus (shell/window/spoken_notice.h).
    void say(const std::string& words);
    // Says sayOnReturn_, if any, once the window has its focus back.
    void sayAfterReturn();
    // The keys that play and what each does (shell/window/play_keys.cpp).
    void bindPlayKeys();
    void playKey(const PlayKey& key);
    // The box that lists the keys (F1).
    void showKeyList();
    void showDamage();
    void flushDamage();
    // Paces the canvas's flushes to the refresh rate of the window's screen.
    void followScreen();
    bool moveFocusAlongPanel(QWidget* from, int step);

    Thanoi& hanoi_;
    // The panel's controls in tab order, tab stops or not.
    std::array<QWidget*, 9> panelOrder_{};
    PlayfieldView* playfield_ = nullptr;
    KeyRepeats* keyRepeats_ = nullptr;
    std::unique_ptr<SpokenNotice> notice_;
    // A message for when the window is active again (after an error box).
    std::string sayOnReturn_;
    // Whether a new game is said: from the first activation on.
    bool newGamesSaid_ = false;
    bool damageQueued_ = false;
    // The player's input while a handler answers the desktop.
    HeldInput heldInput_{hanoi_.dispatcher};
};

// The desktop window of a form made by DesktopWindow::Make.
inline DesktopWindow& desktopWindowOf(const Thanoi& hanoi) {
    return static_cast<DesktopWindow&>(hanoi.Peer());
}
