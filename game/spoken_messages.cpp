#include "game/spoken_messages.h"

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
    return "Ctrl+1、Ctrl+2、Ctrl+3: "
           "その塔の一番上の円盤を選ぶ、または持っている円盤をその塔に置く。"
           "Esc: 持っている円盤を元の塔に戻す。"
           "F2: 盤面を読み上げる。"
           "段の欄で上矢印、下矢印: 段を増やす、減らす。"
           "delay の欄で Enter: 自動で解く。"
           "Ctrl+N: 最初からやり直す。"
           "Ctrl+Q: 終了。"
           "Tab: delay の欄と段の欄を行き来する。"
           "マウスでは、左クリックで円盤を選び、右クリックで置きます。";
}

std::string RefusalText(int held, int to, int blocker) {
    return disk(held) + "は" + tower(to) + "の" + disk(blocker) + "より大きいので置けません。";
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
