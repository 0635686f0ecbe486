// The front end's words, each written once, in the game's Japanese, inside
// tr() so that lupdate finds them all. A word that names another (the
// descriptions that name a caption) takes it as an argument, so that a
// translation names it as the caption is translated.

#include "shell/window/words.h"

#include "game/spoken_messages.h"
#include "game/state.h"

#include <algorithm>

QString Words::title() {
    return tr("ハノイの塔");
}

QString Words::timeOfDay() {
    return tr("現在時間");
}

QString Words::elapsed() {
    return tr("経過時間");
}

// The button's caption is also inserted into diskCountDescription and keyDoes, so a change here or
// in its translation reaches those sentences too.
QString Words::reset() {
    return tr("リセット");
}

QString Words::resetNote() {
    return tr("初期化");
}

QString Words::mouseKeys() {
    return tr("左・・・選択　右・・・置く");
}

// The source text is the same as diskCountName's. The second argument to tr() keeps the two as
// separate entries, so a translation can use a short label here and a fuller name there.
QString Words::diskCount() {
    return tr("段", "the label beside the disk-count box");
}

QString Words::delay() {
    return tr("delay");
}

QString Words::solve() {
    return tr("自動");
}

QString Words::quit() {
    return tr("終了");
}

// The captions are joined without separators, since only their characters matter. A caption left
// out of this sum leaves its characters out of the string.
QString Words::captions() {
    return title() + timeOfDay() + elapsed() + reset() + resetNote() + mouseKeys() + diskCount() +
           delay() + solve() + quit();
}

QString Words::playfield() {
    return tr("盤面");
}

QString Words::diskCountName() {
    return tr("段", "the disk-count box and its spinner, to screen readers");
}

QString Words::windowDescription() {
    QString text = tr("左クリックで塔の一番上の円盤を選び、右クリックで置きます。");
    for (const PlayKey& key : playKeys)
        text += tr("%1: %2。").arg(key.name(), keyDoes(key));
    // The last sentence has no full stop, because spokenKeys puts one after it.
    return text + tr("盤面の説明に、各塔の円盤が下から順に書かれています");
}

QString Words::spokenKeys() {
    // Japanese closes the window's list with a full stop; a translation's
    // list may close with its own, and joins the two as its language reads.
    return tr("%1。%2", "the window's list of its keys, then the keys it leaves out")
        .arg(windowDescription(), QString::fromStdString(KeysMessage()));
}

QString Words::keyListTitle() {
    return tr("操作キー");
}

// Both times go in through one arg() call, which fills the two markers in a single pass, so
// nothing in the first text can be taken for the second marker.
QString Words::clocksSaid(const QString& timeOfDay, const QString& elapsed) {
    return tr("現在時刻は %1、前回のリセットからの経過時間は %2 です。").arg(timeOfDay, elapsed);
}

QString Words::timeOfDayDescription() {
    return tr("現在の時刻");
}

QString Words::elapsedDescription() {
    return tr("前回のリセットからの経過時間");
}

QString Words::resetDescription() {
    // Takes the spoken name, not the label diskCount, because a description is heard; keyDoes
    // takes the label for the same action.
    return tr("%1の数でゲームを最初からやり直します").arg(diskCountName());
}

QString Words::diskCountDescription() {
    // Each arg() call fills the lowest marker still left, so maxDisks goes to %1 and the reset
    // caption to %2. Swapping the calls would swap the words.
    return tr("円盤の数、1から%1まで。%2で反映されます").arg(maxDisks).arg(reset());
}

QString Words::diskSpinDescription() {
    return tr("円盤の数を変えて、ゲームを最初からやり直します");
}

QString Words::moreDisks() {
    return tr("%1を増やす").arg(diskCountName());
}

QString Words::fewerDisks() {
    return tr("%1を減らす").arg(diskCountName());
}

QString Words::delayDescription() {
    return tr("自動で解くときの一手ごとの待ち時間。Enter キーで自動で解き始めます");
}

QString Words::delaySpinDescription() {
    // The step is written into the sentence, unlike maxDisks above, so a change of the spinner's
    // step has to be made here as well.
    return tr("待ち時間を100ずつ変えます");
}

QString Words::longerDelay() {
    return tr("%1 を増やす").arg(delay());
}

QString Words::shorterDelay() {
    return tr("%1 を減らす").arg(delay());
}

QString Words::solveDescription() {
    return tr("パズルを最初の配置から自動で解きます");
}

QString Words::quitDescription() {
    return tr("ゲームを終了します");
}

// The phrases carry no closing punctuation: windowDescription ends each with a full stop and usage
// with a line break.
QString Words::keyDoes(const PlayKey& key) {
    switch (key.action) {
    case PlayKey::Action::Tower:
        // One arg() call replaces both places of %1, so for tower 2 the pick and the place both
        // name tower 2.
        return tr("塔%1の一番上の円盤を選ぶ、または持っている円盤を塔%1に置く").arg(key.tower);
    case PlayKey::Action::PutBack:
        return tr("持っている円盤を元の塔に戻す");
    case PlayKey::Action::NewGame:
        // Named as the panel shows the box, since --help and the key list
        // are read on the screen.
        return tr("%1の数でゲームを最初からやり直す（%2）").arg(diskCount(), reset());
    case PlayKey::Action::Quit:
        return tr("ゲームを終了する（%1）").arg(quit());
    case PlayKey::Action::Clocks:
        return tr("現在時刻と前回のリセットからの経過時間を読み上げる");
    }
    // Reached only by a value outside the cases above. With no default label, a compiler that
    // checks switches can report an action added to the enum but not here.
    return {};
}

// The line break inside is for usage, which prints the text as it stands and adds the final line
// break itself.
QString Words::touchRule() {
    return tr("タッチ画面では、円盤を持っていないときは塔の一番上の円盤へのタッチでそれを\n"
              "選び、持っているときは塔へのタッチでそこに置きます。");
}

QString Words::notAnInteger(const QString& rejected) {
    return tr("'%1' は整数ではありません.").arg(rejected);
}

QString Words::usage() {
    QString text = tr("使い方: tavik [オプション]\n"
                      "夜空の下のハノイの塔のパズル: すべての円盤を一枚ずつ左の塔から右の塔へ、\n"
                      "小さい円盤の上に大きい円盤を置かずに移すか、ゲームに解かせます。\n"
                      "\n"
                      "オプション:\n"
                      "  -h, --help     この使い方を表示して終了する\n"
                      "  -V, --version  ゲームの名前とバージョンを表示して終了する\n"
                      "\n"
                      "Qt のオプション（-platform NAME など）も使えます。\n"
                      "\n"
                      "ウィンドウのキー（フォーカスがどこにあっても効きます）:\n");
    // The longest key name sets the width of the first column, so all names are measured before a
    // line is written.
    qsizetype width = 0;
    for (const PlayKey& key : playKeys)
        width = std::max(width, key.name().size());
    // A negative field width pads on the right: if the longest name has 6 characters, a name of 1
    // gets 5 blanks after it.
    for (const PlayKey& key : playKeys)
        text += QStringLiteral("  %1  %2\n").arg(key.name(), -int(width)).arg(keyDoes(key));
    return text + QStringLiteral("\n") + touchRule() + QStringLiteral("\n");
}

// The reason is built first and then inserted whole into the common sentence. Inserted text is not
// searched for markers again, so a percent sign in the typed argument is shown as typed.
QString Words::refused(Refused why, const QString& argument) {
    QString what;
    switch (why) {
    case Refused::unknownOption:
        what = tr("'%1' というオプションはありません").arg(argument);
        break;
    case Refused::valueMissing:
        what = tr("オプション '%1' には値が必要です").arg(argument);
        break;
    case Refused::valueGiven:
        what = tr("オプション '%1' は値を取りません").arg(argument);
        break;
    case Refused::argument:
        what = tr("引数 '%1' は使えません").arg(argument);
        break;
    }
    return tr("tavik: %1（使い方は tavik --help で表示します）").arg(what);
}
