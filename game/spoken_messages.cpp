#include "game/spoken_messages.h"

#include "core/platform.h"

namespace {

std::string number(int n) {
    return std::to_string(n);
}

std::string disk(int n) {
    return "円盤" + number(n);
}

std::string tower(int n) {
    return "塔" + number(n);
}

} // namespace

const char* const windowDescription = "F1 キーで操作キーの一覧が聞けるハノイの塔のパズルです。";

std::string KeysMessage() {
    return "F2: 盤面を読み上げる。"
           "段の欄で上矢印、下矢印: 段を増やす、減らす。"
           "delay の欄で Enter: 自動で解く。"
           "Tab: delay の欄と段の欄を行き来する。";
}

std::string RefusalText(int held, int to, int blocker) {
    // The playfield's own words for it, and their translation.
    return FillIn(Translate("Playfield", "円盤%1は塔%2の円盤%3より大きいので置けません。"),
                  {number(held), number(to), number(blocker)});
}

std::string PressMessage(const PressOutcome& o) {
    switch (o.kind) {
    case PressOutcome::Kind::picked:
        return disk(o.disk) + "を" + tower(o.from) + "から取りました。";
    case PressOutcome::Kind::placed:
        if (o.from == o.to)
            return disk(o.disk) + "を" + tower(o.to) + "に戻しました。";
        return disk(o.disk) + "を" + tower(o.to) + "に置きました。";
    case PressOutcome::Kind::refused:
        return RefusalText(o.disk, o.to, o.blocker);
    case PressOutcome::Kind::nothing:
        break;
    }
    return {};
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
    }
    return {};
}

std::string NewGameMessage(int count) {
    return "新しいゲーム、円盤" + number(count) + "枚。";
}

std::string SolveStartMessage(int count) {
    return "自動で解きます、円盤" + number(count) + "枚。";
}

std::string SolveEndMessage() {
    return "自動で解き終わりました。";
}

std::string UnchangedMessage() {
    return "ゲームはそのままです。";
}
