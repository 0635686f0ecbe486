#pragma once
// The keys that play, once for all that names them: the window binds them
// (shell/window/play_keys.cpp), its description for screen readers and the
// answer to --help list them in this order (shell/window/words.cpp), and the
// README's and the manual page's lists are checked against --help.

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>

struct PlayKey {
    enum class Action {
        // Picks the top disk of tower, or puts the held disk down there.
        Tower,
        // Puts the held disk back on its own tower.
        PutBack,
        // Clicks リセット.
        NewGame,
        // Clicks 終了.
        Quit,
        // Says the two clocks.
        Clocks,
    };
    QKeyCombination keys;
    Action action;
    int tower = 0;

    // The key as the description and --help name it: "Ctrl+1", "Esc".
    QString name() const { return QKeySequence(keys).toString(QKeySequence::PortableText); }
};

// The keypad's digits act as the digit keys do (shell/window/play_keys.cpp).
// The keys of every GNOME and KDE game for a new game and for quitting; F3
// beside F1 (the keys) and F2 (the board), which a screen reader's player
// finds together.
inline constexpr PlayKey playKeys[] = {
    {Qt::CTRL | Qt::Key_1, PlayKey::Action::Tower, 1},
    {Qt::CTRL | Qt::Key_2, PlayKey::Action::Tower, 2},
    {Qt::CTRL | Qt::Key_3, PlayKey::Action::Tower, 3},
    {QKeyCombination(Qt::Key_Escape), PlayKey::Action::PutBack},
    {Qt::CTRL | Qt::Key_N, PlayKey::Action::NewGame},
    {Qt::CTRL | Qt::Key_Q, PlayKey::Action::Quit},
    {QKeyCombination(Qt::Key_F3), PlayKey::Action::Clocks},
};
