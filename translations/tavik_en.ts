<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>Messages</name>
    <message>
        <source>F2: 盤面を読み上げる。段の欄で上矢印、下矢印: 段を増やす、減らす。delay の欄で Enter: 自動で解く。Tab: delay の欄と段の欄を行き来する。</source>
        <translation>F2: read the playfield. Up and Down arrows in the disks box: more or fewer disks. Enter in the delay box: solve. Tab: between the delay box and the disks box.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2から取りました。</source>
        <translation>Picked up disk %1 from tower %2.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に戻しました。</source>
        <translation>Put disk %1 back on tower %2.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に置きました。</source>
        <translation>Put disk %1 on tower %2.</translation>
    </message>
    <message>
        <source>自動で解き終わりました。</source>
        <translation>The solver has finished.</translation>
    </message>
    <message>
        <source>ゲームはそのままです。</source>
        <translation>The game is unchanged.</translation>
    </message>
    <message>
        <source>ハノイの塔のパズルです。F1 キーで操作キーの一覧を表示します。</source>
        <translation>The Tower of Hanoi puzzle. Press F1 for the keys.</translation>
    </message>
    <message>
        <source>円盤%1枚で新しいゲームを始めます。</source>
        <translation>New game, %1 disks.</translation>
    </message>
    <message>
        <source>円盤%1枚を自動で解きます。</source>
        <translation>Solving %1 disks.</translation>
    </message>
    <message>
        <source>塔%1には円盤がありません。</source>
        <translation>Tower %1 has no disk.</translation>
    </message>
    <message>
        <source>円盤%1枚のパズルが解けました。%2手でした（最少は%3手）。</source>
        <translation>Puzzle solved: %1 disks in %2 moves (the fewest is %3).</translation>
    </message>
</context>
<context>
    <name>Playfield</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>塔%1: %2</source>
        <translation>Tower %1: %2</translation>
    </message>
    <message>
        <source>%1（塔%2）</source>
        <translation>%1 (from tower %2)</translation>
    </message>
    <message>
        <source>持っている円盤: %1</source>
        <translation>held disk: %1</translation>
    </message>
    <message>
        <source>円盤の数: %1</source>
        <translation>disks: %1</translation>
    </message>
    <message>
        <source>円盤%1は塔%2の円盤%3より大きいので置けません。</source>
        <translation>Disk %1 cannot go on tower %2: it is larger than disk %3.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>手数: %1（最少 %2）</source>
        <translation>moves: %1 (fewest %2)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>ハノイの塔</source>
        <translation>Tower of Hanoi</translation>
    </message>
    <message>
        <source>現在時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Elapsed</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>New</translation>
    </message>
    <message>
        <source>左・・・選択&#x3000;右・・・置く</source>
        <translation>Left: pick, right: put</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Playfield</translation>
    </message>
    <message>
        <source>左クリックで塔の一番上の円盤を選び、右クリックで置きます。</source>
        <translation>A left click picks up the top disk of a tower, a right click puts it down. </translation>
    </message>
    <message>
        <source>%1: %2。</source>
        <translation>%1: %2. </translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>the window&apos;s list of its keys, then the keys it leaves out</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>盤面の説明に、各塔の円盤が下から順に書かれています</source>
        <translation>The playfield&apos;s description lists the disks of each tower from the bottom up.</translation>
    </message>
    <message>
        <source>現在の時刻</source>
        <translation>The time of day</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直します</source>
        <translation>Starts a new game with the number of disks in the %1 box</translation>
    </message>
    <message>
        <source>円盤の数、1から%1まで。%2で反映されます</source>
        <translation>The number of disks, from 1 to %1, taken by %2</translation>
    </message>
    <message>
        <source>円盤の数を変えて、ゲームを最初からやり直します</source>
        <translation>Changes the number of disks and starts the game again</translation>
    </message>
    <message>
        <source>%1を増やす</source>
        <translation>More %1</translation>
    </message>
    <message>
        <source>%1を減らす</source>
        <translation>Fewer %1</translation>
    </message>
    <message>
        <source>待ち時間を100ずつ変えます</source>
        <translation>Changes the pause by 100</translation>
    </message>
    <message>
        <source>%1 を増やす</source>
        <translation>Longer %1</translation>
    </message>
    <message>
        <source>%1 を減らす</source>
        <translation>Shorter %1</translation>
    </message>
    <message>
        <source>パズルを最初の配置から自動で解きます</source>
        <translation>Solves the puzzle from the start position</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Ends the game</translation>
    </message>
    <message>
        <source>塔%1の一番上の円盤を選ぶ、または持っている円盤を塔%1に置く</source>
        <translation>pick up the top disk of tower %1, or put the held disk on it</translation>
    </message>
    <message>
        <source>持っている円盤を元の塔に戻す</source>
        <translation>put the held disk back on its own tower</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直す（%2）</source>
        <translation>start a new game with the number of disks in the %1 box (%2)</translation>
    </message>
    <message>
        <source>ゲームを終了する（%1）</source>
        <translation>end the game (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません.</source>
        <translation>&apos;%1&apos; is not an integer.</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the label beside the disk-count box</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the disk-count box and its spinner, to screen readers</comment>
        <translation>Disks</translation>
    </message>
    <message>
        <source>使い方: tavik [オプション]
夜空の下のハノイの塔のパズル: すべての円盤を一枚ずつ左の塔から右の塔へ、
小さい円盤の上に大きい円盤を置かずに移すか、ゲームに解かせます。

オプション:
  -h, --help     この使い方を表示して終了する
  -V, --version  ゲームの名前とバージョンを表示して終了する

Qt のオプション（-platform NAME など）も使えます。

ウィンドウのキー（フォーカスがどこにあっても効きます）:
</source>
        <translation>Usage: tavik [options]
The Tower of Hanoi puzzle under a night sky: move every disk from the left
tower to the right one, one at a time and never a larger disk on a smaller
one, or let the game solve it.

Options:
  -h, --help     print this usage and exit
  -V, --version  print the name and version of the game and exit

Qt&apos;s own options, such as -platform NAME, work too.

Keys in the window, wherever the focus is:
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; というオプションはありません</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; には値が必要です</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; は値を取りません</source>
        <translation>option &apos;%1&apos; takes no value</translation>
    </message>
    <message>
        <source>引数 &apos;%1&apos; は使えません</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tavik: %1（使い方は tavik --help で表示します）</source>
        <translation>tavik: %1 (see tavik --help)</translation>
    </message>
    <message>
        <source>前回のリセットからの経過時間</source>
        <translation>The time elapsed since the last reset</translation>
    </message>
    <message>
        <source>自動で解くときの一手ごとの待ち時間。Enter キーで自動で解き始めます</source>
        <translation>The solver&apos;s pause before each move. Enter starts the solver</translation>
    </message>
    <message>
        <source>操作キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>現在時刻は %1、前回のリセットからの経過時間は %2 です。</source>
        <translation>The time is %1; since the last reset: %2.</translation>
    </message>
    <message>
        <source>現在時刻と前回のリセットからの経過時間を読み上げる</source>
        <translation>say the time of day and the time since the last reset</translation>
    </message>
    <message>
        <source>タッチ画面では、円盤を持っていないときは塔の一番上の円盤へのタッチでそれを
選び、持っているときは塔へのタッチでそこに置きます。</source>
        <translation>On a touch screen, a touch on the top disk of a tower picks it up while no
disk is held; with a disk held, a touch on a tower puts it down there.</translation>
    </message>
</context>
</TS>
