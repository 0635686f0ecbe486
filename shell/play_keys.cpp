// The keys that play: Ctrl+1, Ctrl+2 and Ctrl+3 (also with the keypad's
// digits) act on tower 1, 2 or 3, and Escape puts a held disk back, wherever
// the keyboard focus is in the window. They are window shortcuts, so they
// reach no control: they type nothing into the boxes and move no focus. What
// each key does is the press it stands for (game/key_play.cpp).

#include "shell/window.h"

#include "game/key_play.h"
#include "game/state.h"

#include <QShortcut>

void Window::bindPlayKeys() {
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
        bind(QKeySequence(Qt::CTRL | digits[t - 1]),
             [this, t] { pressField(TowerKeyPress(game, t)); });
    bind(QKeySequence(Qt::Key_Escape), [this] {
        if (const auto press = PutBackPress(game))
            pressField(*press);
    });
}
