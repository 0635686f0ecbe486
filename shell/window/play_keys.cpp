// The keys that play (shell/window/play_key_list.h), bound wherever the
// keyboard focus is in the window. They are window shortcuts, so they
// reach no control: they type nothing into the boxes and move no focus. A
// tower key or Escape presses on a tower (game/key_play.cpp), as the mouse
// does on its column; Ctrl+N and Ctrl+Q click their buttons, so they run
// what a click runs.
// F1 shows the keys in a box of their own, which a screen reader reads; F2
// and F3 say the board and the clocks to a screen reader's player. Each key
// acts once however long it is held (shell/window/key_repeats.h).

#include "shell/window/desktop_window.h"

#include "game/key_play.h"
#include "game/playfield_text.h"
#include "game/state.h"
#include "shell/window/key_repeats.h"
#include "shell/window/play_key_list.h"
#include "shell/window/qt_controls.h"
#include "shell/window/window_box.h"
#include "shell/window/words.h"

#include <QPushButton>
#include <QShortcut>

#include <optional>

void DesktopWindow::bindPlayKeys() {
    keyRepeats_ = new KeyRepeats(this);
    // The keypad's digits match the tower keys too: a key with the keypad
    // modifier that no shortcut names is tried again without it.
    for (const PlayKey& key : playKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key.keys), this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, key] { playKey(key); });
    }
    // No GNOME or KDE desktop, nor Orca, takes F1 or F2 from the window;
    // neither moves the focus in it.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setAutoRepeat(false);
    // The box is shown when no handler runs, as the error box is: after a
    // solve, when F1 comes during one.
    connect(help, &QShortcut::activated, this,
            [this] { hanoi_.Handle([] {}, [this] { showKeyList(); }); });
    auto* board = new QShortcut(QKeySequence(Qt::Key_F2), this);
    board->setAutoRepeat(false);
    connect(board, &QShortcut::activated, this, [this] { say(BoardText(game)); });
}

void DesktopWindow::showKeyList() {
    // One paragraph, as a screen reader says it: Orca 43 reads an alert's
    // text of one line and says nothing of one of many.
    ShowWindowBox(this, QStringLiteral("keyList"), QMessageBox::Information, Words::keyListTitle(),
                  Words::spokenKeys());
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
    case PlayKey::Action::Clocks:
        // What the two clocks show, after a solve when pressed during one.
        hanoi_.Handle([this] {
            say(Words::clocksSaid(QString::fromStdString(hanoi_.edtNT.Text()),
                                  QString::fromStdString(hanoi_.edtPT.Text()))
                    .toStdString());
        });
        break;
    }
}
