// The keys that play (shell/window/play_key_list.h), bound wherever the
// keyboard focus is in the window. They are window shortcuts, so they
// reach no control: they type nothing into the boxes and move no focus. A
// tower key or Escape presses on a tower (game/key_play.cpp), as the mouse
// does on its column; Ctrl+N and Ctrl+Q click their buttons, so they run
// what a click runs.
// F1 and F2 say the keys and the board to a screen reader's player.

#include "shell/window/desktop_window.h"

#include "game/key_play.h"
#include "game/playfield_text.h"
#include "game/state.h"
#include "shell/window/play_key_list.h"
#include "shell/window/qt_controls.h"
#include "shell/window/words.h"

#include <QPushButton>
#include <QShortcut>

#include <optional>

void DesktopWindow::bindPlayKeys() {
    // The keypad's digits match the tower keys too: a key with the keypad
    // modifier that no shortcut names is tried again without it.
    for (const PlayKey& key : playKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key.keys), this);
        // A key held down acts once, not at every repeat.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, key] { playKey(key); });
    }
    // For a screen reader's player: F1 says the keys, F2 the board (the
    // playfield's description); neither moves the focus. No GNOME or KDE
    // desktop, nor Orca, takes either key from the window.
    const auto say = [this](const QKeySequence& keys, auto words) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, words] { this->say(words()); });
    };
    say(QKeySequence(Qt::Key_F1), [] { return Words::spokenKeys().toStdString(); });
    say(QKeySequence(Qt::Key_F2), [] { return PlayfieldText(game); });
}

void DesktopWindow::playKey(const PlayKey& key) {
    switch (key.action) {
    case PlayKey::Action::Tower:
        hanoi_.TowerPressed([t = key.tower] { return std::optional(TowerKeyPress(game, t)); });
        break;
    case PlayKey::Action::PutBack:
        hanoi_.TowerPressed([] { return PutBackPress(game); });
        break;
    case PlayKey::Action::NewGame:
        widgetOf<QPushButton>(hanoi_.BBReset)->click();
        break;
    case PlayKey::Action::Quit:
        widgetOf<QPushButton>(hanoi_.btnExit)->click();
        break;
    }
}
