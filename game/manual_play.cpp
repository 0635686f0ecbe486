// Manual play, by the mouse and by the keys. A left (or middle) press picks
// a tower's top disk, a right press puts the held disk down on a column,
// and a key's press names its tower (game/key_play.h). Each comes to the
// rule of play (game/play_rule.h) as a press on a tower; PressTower plays
// what the rule decided, with its sounds and pictures, and reports it.

#include "core/platform.h"
#include "game/columns.h"
#include "game/play_rule.h"
#include "game/state.h"
#include "game/thanoi.h"

void Thanoi::FormMouseDown(TMouseButton Button, int X, int Y) {
    const int col = ColumnAt(game, X);
    // Columns beyond the three towers (an enlarged window, or a press far
    // outside while the left button is held) do nothing at all.
    if (col < 1 || col > 3)
        return report(
            {GameReport::Kind::press, game.dan, {.reason = PressOutcome::Reason::offTowers}});
    if (Button == mbRight)
        return PressTower({TowerPress::Kind::place, col});
    // A pick, with nothing held, is a pick only on the row of the tower's top
    // disk: the press snaps to the top edge of the disk row it falls in.
    // Division truncates toward zero, so a press up to 15 pixels above the
    // highest row snaps to that row. With a disk held the press is not
    // looked at: the rule refuses the pick.
    if (game.readyToPick) {
        game.srcCol = col;
        game.clickY = ((Y - game.stackTop) / game.diskHeight) * game.diskHeight + game.stackTop;
        if (game.tops[game.srcCol].y != game.clickY)
            return report(
                {GameReport::Kind::press, game.dan, {.reason = PressOutcome::Reason::offTopRow}});
    }
    PressTower({TowerPress::Kind::pick, col});
}

void Thanoi::PressTower(TowerPress press) {
    using Kind = PressOutcome::Kind;
    const PressOutcome outcome = PlayRule(game, press);
    if (press.kind == TowerPress::Kind::place) {
        game.dstCol = press.tower;
        // Every place sounds: the exclamation when it is refused or nothing
        // is held; the asterisk when it moves the disk, then Move's own.
        if (outcome.kind != Kind::placed) {
            MessageBeep(MB_ICONEXCLAMATION);
        } else {
            MessageBeep(MB_ICONASTERISK);
            Move(game.srcCol, game.dstCol);
            game.readyToPick = true;
            if (outcome.from != outcome.to)
                ++game.moves;
        }
    } else if (outcome.kind == Kind::picked) {
        MessageBeep(MB_ICONASTERISK);
        game.srcCol = press.tower;
        game.curDisk = game.tops[game.srcCol].size;
        disk(game.srcCol, clRed);
        game.readyToPick = false;
    }
    report({GameReport::Kind::press, game.dan, outcome});
    // The player's own move that puts every disk on tower 3 solves the
    // puzzle: said once, after the move itself.
    if (outcome.kind == Kind::placed && outcome.from != outcome.to && game.playersGame &&
        game.counts[3] == game.dan)
        report({GameReport::Kind::solvedByPlayer, game.dan, {}, game.moves});
}
