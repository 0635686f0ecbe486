<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja_JP">
<context>
    <name>Messages</name>
    <message>
        <source>ハノイの塔のパズルです。F1 キーで操作キーの一覧を表示します。</source>
        <translation>Das Puzzle Turm von Hanoi. Drücken Sie F1 für die Tasten.</translation>
    </message>
    <message>
        <source>F2: 盤面を読み上げる。段の欄で上矢印、下矢印: 段を増やす、減らす。delay の欄で Enter: 自動で解く。Tab: delay の欄と段の欄を行き来する。</source>
        <translation>F2: das Spielfeld vorlesen. Pfeil nach oben und unten im Scheibenfeld: mehr oder weniger Scheiben. Enter im Pausenfeld: lösen. Tab: zwischen Pausenfeld und Scheibenfeld wechseln.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2から取りました。</source>
        <translation>Scheibe %1 von Turm %2 genommen.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に戻しました。</source>
        <translation>Scheibe %1 zurück auf Turm %2 gelegt.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に置きました。</source>
        <translation>Scheibe %1 auf Turm %2 gelegt.</translation>
    </message>
    <message>
        <source>円盤%1枚で新しいゲームを始めます。</source>
        <translation>Neues Spiel mit %1 Scheiben.</translation>
    </message>
    <message>
        <source>円盤%1枚を自動で解きます。</source>
        <translation>Automatische Lösung mit %1 Scheiben.</translation>
    </message>
    <message>
        <source>自動で解き終わりました。</source>
        <translation>Die automatische Lösung ist fertig.</translation>
    </message>
    <message>
        <source>ゲームはそのままです。</source>
        <translation>Das Spiel ist unverändert.</translation>
    </message>
    <message>
        <source>塔%1には円盤がありません。</source>
        <translation>Auf Turm %1 liegt keine Scheibe.</translation>
    </message>
    <message>
        <source>円盤%1枚のパズルが解けました。%2手でした（最少は%3手）。</source>
        <translation>Rätsel gelöst: %1 Scheiben in %2 Zügen (mindestens %3).</translation>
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
        <translation>keine</translation>
    </message>
    <message>
        <source>塔%1: %2</source>
        <translation>Turm %1: %2</translation>
    </message>
    <message>
        <source>%1（塔%2）</source>
        <translation>%1 (von Turm %2)</translation>
    </message>
    <message>
        <source>持っている円盤: %1</source>
        <translation>gehaltene Scheibe: %1</translation>
    </message>
    <message>
        <source>円盤の数: %1</source>
        <translation>Scheiben: %1</translation>
    </message>
    <message>
        <source>円盤%1は塔%2の円盤%3より大きいので置けません。</source>
        <translation>Scheibe %1 passt nicht auf Turm %2: Sie ist größer als Scheibe %3.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>手数: %1（最少 %2）</source>
        <translation>Züge: %1 (mindestens %2)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>ハノイの塔</source>
        <translation>Turm von Hanoi</translation>
    </message>
    <message>
        <source>現在時間</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>左・・・選択&#x3000;右・・・置く</source>
        <translation>L: nehmen, R: legen</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the label beside the disk-count box</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the disk-count box and its spinner, to screen readers</comment>
        <translation>Scheiben</translation>
    </message>
    <message>
        <source>左クリックで塔の一番上の円盤を選び、右クリックで置きます。</source>
        <translation>Ein Linksklick nimmt die oberste Scheibe eines Turms, ein Rechtsklick legt sie ab. </translation>
    </message>
    <message>
        <source>%1: %2。</source>
        <translation>%1: %2. </translation>
    </message>
    <message>
        <source>盤面の説明に、各塔の円盤が下から順に書かれています</source>
        <translation>Die Beschreibung des Spielfelds nennt die Scheiben jedes Turms von unten nach oben.</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>the window&apos;s list of its keys, then the keys it leaves out</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>現在の時刻</source>
        <translation>Die Uhrzeit</translation>
    </message>
    <message>
        <source>前回のリセットからの経過時間</source>
        <translation>Die Zeit seit dem letzten Reset</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直します</source>
        <translation>Beginnt ein neues Spiel mit der Zahl der Scheiben im Feld %1</translation>
    </message>
    <message>
        <source>円盤の数、1から%1まで。%2で反映されます</source>
        <translation>Die Zahl der Scheiben, von 1 bis %1, übernommen mit %2</translation>
    </message>
    <message>
        <source>円盤の数を変えて、ゲームを最初からやり直します</source>
        <translation>Ändert die Zahl der Scheiben und beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>%1を増やす</source>
        <translation>Mehr %1</translation>
    </message>
    <message>
        <source>%1を減らす</source>
        <translation>Weniger %1</translation>
    </message>
    <message>
        <source>自動で解くときの一手ごとの待ち時間。Enter キーで自動で解き始めます</source>
        <translation>Die Pause vor jedem Zug der automatischen Lösung. Enter startet die Lösung</translation>
    </message>
    <message>
        <source>待ち時間を100ずつ変えます</source>
        <translation>Ändert die Pause in Schritten von 100</translation>
    </message>
    <message>
        <source>%1 を増やす</source>
        <translation>Längere %1</translation>
    </message>
    <message>
        <source>%1 を減らす</source>
        <translation>Kürzere %1</translation>
    </message>
    <message>
        <source>パズルを最初の配置から自動で解きます</source>
        <translation>Löst das Puzzle von der Anfangsstellung aus</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Beendet das Spiel</translation>
    </message>
    <message>
        <source>塔%1の一番上の円盤を選ぶ、または持っている円盤を塔%1に置く</source>
        <translation>die oberste Scheibe von Turm %1 nehmen oder die gehaltene Scheibe darauflegen</translation>
    </message>
    <message>
        <source>持っている円盤を元の塔に戻す</source>
        <translation>die gehaltene Scheibe auf ihren Turm zurücklegen</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直す（%2）</source>
        <translation>ein neues Spiel mit der Zahl der Scheiben im Feld %1 beginnen (%2)</translation>
    </message>
    <message>
        <source>ゲームを終了する（%1）</source>
        <translation>das Spiel beenden (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません.</source>
        <translation>&apos;%1&apos; ist keine ganze Zahl.</translation>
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
        <translation>Aufruf: tavik [Optionen]
Der Turm von Hanoi unter einem Nachthimmel: Bringen Sie alle Scheiben einzeln
vom linken Turm auf den rechten, nie eine größere auf eine kleinere, oder
lassen Sie das Spiel das Puzzle lösen.

Optionen:
  -h, --help     diese Hilfe zeigen und beenden
  -V, --version  Name und Version des Spiels zeigen und beenden

Auch die Optionen von Qt, etwa -platform NAME, gelten.

Tasten im Fenster, wo auch immer der Fokus ist:
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; というオプションはありません</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; には値が必要です</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; は値を取りません</source>
        <translation>Option &apos;%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>引数 &apos;%1&apos; は使えません</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tavik: %1（使い方は tavik --help で表示します）</source>
        <translation>tavik: %1 (siehe tavik --help)</translation>
    </message>
    <message>
        <source>操作キー</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>現在時刻は %1、前回のリセットからの経過時間は %2 です。</source>
        <translation>Es ist %1; seit dem letzten Reset: %2.</translation>
    </message>
    <message>
        <source>現在時刻と前回のリセットからの経過時間を読み上げる</source>
        <translation>die Uhrzeit und die Zeit seit dem letzten Reset ansagen</translation>
    </message>
    <message>
        <source>タッチ画面では、円盤を持っていないときは塔の一番上の円盤へのタッチでそれを
選び、持っているときは塔へのタッチでそこに置きます。</source>
        <translation>Auf einem Touchscreen nimmt eine Berührung der obersten Scheibe eines Turms
sie auf, solange keine gehalten wird; mit einer Scheibe in der Hand legt eine
Berührung eines Turms sie dort ab.</translation>
    </message>
</context>
</TS>
