/*
 * Turns what the game did into a sentence for a screen reader, each text fetched through Translate
 * and its numbers put in by FillIn. ReportMessage takes a GameReport, chooses the builder by the
 * report's kind and hands it the fields it needs. An empty string means that there is nothing to
 * say. The functions read only their arguments and keep no state.
 */
#include "game/spoken_messages.h"

#include "core/platform.h"
#include "game/playfield_text.h"
#include "game/state.h"

#include <string>

namespace {

std::string number(int n) {
    return std::to_string(n);
}

} // namespace

std::string WindowSummary() {
    return Translate("Messages", "ハノイの塔のパズルです。F1 キーで操作キーの一覧を表示します。");
}

std::string KeysMessage() {
    // The four literals join into one string, so Translate gets the whole list as a single text.
    return Translate("Messages", "F2: 盤面を読み上げる。"
                                 "段の欄で上矢印、下矢印: 段を増やす、減らす。"
                                 "delay の欄で Enter: 自動で解く。"
                                 "Tab: delay の欄と段の欄を行き来する。");
}

std::string PressMessage(const PressOutcome& o) {
    switch (o.kind) {
    case PressOutcome::Kind::picked:
        return FillIn(Translate("Messages", "円盤%1を塔%2から取りました。"),
                      {number(o.disk), number(o.from)});
    case PressOutcome::Kind::placed:
        // PlayRule gives a disk put back on its own tower as placed too, so equal towers mark the
        // put-back: disk 2 from tower 1 to tower 1 reads 円盤2を塔1に戻しました。
        if (o.from == o.to)
            return FillIn(Translate("Messages", "円盤%1を塔%2に戻しました。"),
                          {number(o.disk), number(o.to)});
        return FillIn(Translate("Messages", "円盤%1を塔%2に置きました。"),
                      {number(o.disk), number(o.to)});
    case PressOutcome::Kind::refused:
        // PressText builds its notice with the same function, so both word a refusal alike.
        return RefusalText(o.disk, o.to, o.blocker);
    case PressOutcome::Kind::nothing:
        // A key's pick on an empty tower would say nothing at all, which a
        // player who cannot see could not tell from a lost key.
        if (o.reason == PressOutcome::Reason::emptyTower)
            return FillIn(Translate("Messages", "塔%1には円盤がありません。"), {number(o.from)});
        break;
    }
    // A press that did nothing for another reason, such as a pick while a disk is held, stays
    // silent.
    return {};
}

std::string SolvedByPlayerMessage(int disks, int moves) {
    // With 3 disks the fewest is 2^3 - 1 = 7.
    return FillIn(Translate("Messages", "円盤%1枚のパズルが解けました。%2手でした（最少は%3手）。"),
                  {number(disks), number(moves), number(FewestMoves(disks))});
}

std::string ReportMessage(const GameReport& report) {
    switch (report.kind) {
    case GameReport::Kind::newGame:
        return NewGameMessage(report.disks);
    case GameReport::Kind::press:
        return PressMessage(report.press);
    case GameReport::Kind::solveStarted:
        return SolveStartMessage(report.disks);
    case GameReport::Kind::solveEnded:
        return SolveEndMessage();
    case GameReport::Kind::solvedByPlayer:
        return SolvedByPlayerMessage(report.disks, report.moves);
    }
    return {};
}

std::string NewGameMessage(int count) {
    return FillIn(Translate("Messages", "円盤%1枚で新しいゲームを始めます。"), {number(count)});
}

std::string SolveStartMessage(int count) {
    return FillIn(Translate("Messages", "円盤%1枚を自動で解きます。"), {number(count)});
}

std::string SolveEndMessage() {
    return Translate("Messages", "自動で解き終わりました。");
}

std::string UnchangedMessage() {
    return Translate("Messages", "ゲームはそのままです。");
}
