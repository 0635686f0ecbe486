// The keys that play: Ctrl+1, Ctrl+2 and Ctrl+3 (also with the keypad's
// digits) act on tower 1, 2 or 3, Escape puts a held disk back, Ctrl+N
// starts a new game as リセット does and Ctrl+Q quits as 終了 does, wherever
// the keyboard focus is in the window. They are window shortcuts, so they
// reach no control: they type nothing into the boxes and move no focus. What
// a tower key or Escape does is the press it stands for (game/key_play.cpp);
// Ctrl+N and Ctrl+Q click their buttons, so they run what a click runs.
// F1 and F2 say the keys and the board to a screen reader's player.

#include "shell/window/desktop_window.h"

#include "game/key_play.h"
#include "game/playfield_text.h"
#include "game/spoken_messages.h"
#include "game/state.h"
#include "shell/window/qt_controls.h"

#include <QPushButton>
#include <QShortcut>

#include <optional>

void DesktopWindow::bindPlayKeys() {
    // A key held down acts once, not at every repeat.
    auto bind = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    // The keypad's digits match these too: a key with the keypad modifier
    // that no shortcut names is tried again without it.
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3};
    for (int t = 1; t <= 3; ++t)
        bind(QKeySequence(Qt::CTRL | digits[t - 1]), [this, t] {
            hanoi_.FieldPressed([t] { return std::optional(TowerKeyPress(game, t)); });
        });
    bind(QKeySequence(Qt::Key_Escape),
         [this] { hanoi_.FieldPressed([] { return PutBackPress(game); }); });
    // The keys of every GNOME and KDE game for a new game and for quitting.
    bind(QKeySequence(Qt::CTRL | Qt::Key_N),
         [this] { widgetOf<QPushButton>(hanoi_.BBReset)->click(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_Q),
         [this] { widgetOf<QPushButton>(hanoi_.btnExit)->click(); });
    // For a screen reader's player: F1 says the keys, F2 the board (the
    // playfield's description); neither moves the focus. No GNOME or KDE
    // desktop, nor Orca, takes either key from the window.
    bind(QKeySequence(Qt::Key_F1), [this] { say(KeysMessage()); });
    bind(QKeySequence(Qt::Key_F2), [this] { say(PlayfieldText(game)); });
}
