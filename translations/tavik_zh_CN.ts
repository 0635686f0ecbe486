<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja_JP">
<context>
    <name>Messages</name>
    <message>
        <source>ハノイの塔のパズルです。F1 キーで操作キーの一覧を表示します。</source>
        <translation>汉诺塔益智游戏。按 F1 键显示操作键列表。</translation>
    </message>
    <message>
        <source>F2: 盤面を読み上げる。段の欄で上矢印、下矢印: 段を増やす、減らす。delay の欄で Enter: 自動で解く。Tab: delay の欄と段の欄を行き来する。</source>
        <translation>F2：朗读盘面。在层数框中按上、下箭头：增加、减少圆盘。在延时框中按 Enter：自动求解。Tab：在延时框和层数框之间切换。</translation>
    </message>
    <message>
        <source>円盤%1を塔%2から取りました。</source>
        <translation>已从塔%2拿起圆盘%1。</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に戻しました。</source>
        <translation>已将圆盘%1放回塔%2。</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に置きました。</source>
        <translation>已将圆盘%1放到塔%2上。</translation>
    </message>
    <message>
        <source>円盤%1枚で新しいゲームを始めます。</source>
        <translation>用%1个圆盘开始新游戏。</translation>
    </message>
    <message>
        <source>円盤%1枚を自動で解きます。</source>
        <translation>正在自动求解%1个圆盘。</translation>
    </message>
    <message>
        <source>自動で解き終わりました。</source>
        <translation>自动求解已完成。</translation>
    </message>
    <message>
        <source>ゲームはそのままです。</source>
        <translation>游戏没有变化。</translation>
    </message>
    <message>
        <source>塔%1には円盤がありません。</source>
        <translation>塔%1上没有圆盘。</translation>
    </message>
    <message>
        <source>円盤%1枚のパズルが解けました。%2手でした（最少は%3手）。</source>
        <translation>%1个圆盘的谜题已解开，用了%2步（最少%3步）。</translation>
    </message>
</context>
<context>
    <name>Playfield</name>
    <message>
        <source>、</source>
        <translation>，</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>无</translation>
    </message>
    <message>
        <source>塔%1: %2</source>
        <translation>塔%1：%2</translation>
    </message>
    <message>
        <source>%1（塔%2）</source>
        <translation>%1（来自塔%2）</translation>
    </message>
    <message>
        <source>持っている円盤: %1</source>
        <translation>手中的圆盘：%1</translation>
    </message>
    <message>
        <source>円盤の数: %1</source>
        <translation>圆盘数：%1</translation>
    </message>
    <message>
        <source>円盤%1は塔%2の円盤%3より大きいので置けません。</source>
        <translation>圆盘%1比塔%2上的圆盘%3大，不能放上去。</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>手数: %1（最少 %2）</source>
        <translation>步数：%1（最少 %2）</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>ハノイの塔</source>
        <translation>汉诺塔</translation>
    </message>
    <message>
        <source>現在時間</source>
        <translation>当前时间</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>左・・・選択&#x3000;右・・・置く</source>
        <translation>左键选取&#x3000;右键放下</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the label beside the disk-count box</comment>
        <translation>层</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>盘面</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the disk-count box and its spinner, to screen readers</comment>
        <translation>层数</translation>
    </message>
    <message>
        <source>左クリックで塔の一番上の円盤を選び、右クリックで置きます。</source>
        <translation>左键单击选取塔顶的圆盘，右键单击放下。</translation>
    </message>
    <message>
        <source>%1: %2。</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>盤面の説明に、各塔の円盤が下から順に書かれています</source>
        <translation>盘面的说明从下到上列出每座塔上的圆盘</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>the window&apos;s list of its keys, then the keys it leaves out</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>現在の時刻</source>
        <translation>当前时刻</translation>
    </message>
    <message>
        <source>前回のリセットからの経過時間</source>
        <translation>距上次重置经过的时间</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直します</source>
        <translation>按%1框中的数目重新开始游戏</translation>
    </message>
    <message>
        <source>円盤の数、1から%1まで。%2で反映されます</source>
        <translation>圆盘数，1 到 %1。按%2后生效</translation>
    </message>
    <message>
        <source>円盤の数を変えて、ゲームを最初からやり直します</source>
        <translation>改变圆盘数并重新开始游戏</translation>
    </message>
    <message>
        <source>%1を増やす</source>
        <translation>增加%1</translation>
    </message>
    <message>
        <source>%1を減らす</source>
        <translation>减少%1</translation>
    </message>
    <message>
        <source>自動で解くときの一手ごとの待ち時間。Enter キーで自動で解き始めます</source>
        <translation>自动求解时每一步之前的等待时间。按 Enter 键开始自动求解</translation>
    </message>
    <message>
        <source>待ち時間を100ずつ変えます</source>
        <translation>每次将等待时间改变 100</translation>
    </message>
    <message>
        <source>%1 を増やす</source>
        <translation>延长%1</translation>
    </message>
    <message>
        <source>%1 を減らす</source>
        <translation>缩短%1</translation>
    </message>
    <message>
        <source>パズルを最初の配置から自動で解きます</source>
        <translation>从初始位置自动求解</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>退出游戏</translation>
    </message>
    <message>
        <source>塔%1の一番上の円盤を選ぶ、または持っている円盤を塔%1に置く</source>
        <translation>选取塔%1顶上的圆盘，或将手中的圆盘放到塔%1上</translation>
    </message>
    <message>
        <source>持っている円盤を元の塔に戻す</source>
        <translation>将手中的圆盘放回原来的塔</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直す（%2）</source>
        <translation>按%1框中的数目重新开始游戏（%2）</translation>
    </message>
    <message>
        <source>ゲームを終了する（%1）</source>
        <translation>退出游戏（%1）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません.</source>
        <translation>&apos;%1&apos; 不是整数。</translation>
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
        <translation>用法：tavik [选项]
夜空下的汉诺塔益智游戏：把所有圆盘一次一个地从左塔移到右塔，
大圆盘不能放在小圆盘上；也可以让游戏自动求解。

选项：
  -h, --help     显示此用法并退出
  -V, --version  显示游戏的名称和版本并退出

也可以使用 Qt 的选项（如 -platform NAME）。

窗口中的按键（无论焦点在哪里都有效）：
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; というオプションはありません</source>
        <translation>没有 &apos;%1&apos; 这个选项</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; には値が必要です</source>
        <translation>选项 &apos;%1&apos; 需要一个值</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; は値を取りません</source>
        <translation>选项 &apos;%1&apos; 不接受值</translation>
    </message>
    <message>
        <source>引数 &apos;%1&apos; は使えません</source>
        <translation>多余的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tavik: %1（使い方は tavik --help で表示します）</source>
        <translation>tavik：%1（用法见 tavik --help）</translation>
    </message>
    <message>
        <source>操作キー</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>現在時刻は %1、前回のリセットからの経過時間は %2 です。</source>
        <translation>现在时间 %1，距上次重置 %2。</translation>
    </message>
    <message>
        <source>現在時刻と前回のリセットからの経過時間を読み上げる</source>
        <translation>朗读当前时间和距上次重置经过的时间</translation>
    </message>
    <message>
        <source>タッチ画面では、円盤を持っていないときは塔の一番上の円盤へのタッチでそれを
選び、持っているときは塔へのタッチでそこに置きます。</source>
        <translation>在触摸屏上，未持有圆盘时触摸塔顶的圆盘即可选取；持有圆盘时触摸一座塔
即可放在那里。</translation>
    </message>
</context>
</TS>
