<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja_JP">
<context>
    <name>Messages</name>
    <message>
        <source>ハノイの塔のパズルです。F1 キーで操作キーの一覧を表示します。</source>
        <translation>Le casse-tête des tours de Hanoï. Appuyez sur F1 pour les touches.</translation>
    </message>
    <message>
        <source>F2: 盤面を読み上げる。段の欄で上矢印、下矢印: 段を増やす、減らす。delay の欄で Enter: 自動で解く。Tab: delay の欄と段の欄を行き来する。</source>
        <translation>F2 : lire le plateau. Flèches haut et bas dans la case des disques : plus ou moins de disques. Entrée dans la case du délai : résoudre. Tab : passer de la case du délai à celle des disques.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2から取りました。</source>
        <translation>Disque %1 pris sur la tour %2.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に戻しました。</source>
        <translation>Disque %1 remis sur la tour %2.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に置きました。</source>
        <translation>Disque %1 posé sur la tour %2.</translation>
    </message>
    <message>
        <source>円盤%1枚で新しいゲームを始めます。</source>
        <translation>Nouvelle partie avec %1 disques.</translation>
    </message>
    <message>
        <source>円盤%1枚を自動で解きます。</source>
        <translation>Résolution automatique de %1 disques.</translation>
    </message>
    <message>
        <source>自動で解き終わりました。</source>
        <translation>La résolution automatique est terminée.</translation>
    </message>
    <message>
        <source>ゲームはそのままです。</source>
        <translation>La partie est inchangée.</translation>
    </message>
    <message>
        <source>塔%1には円盤がありません。</source>
        <translation>La tour %1 n&apos;a aucun disque.</translation>
    </message>
    <message>
        <source>円盤%1枚のパズルが解けました。%2手でした（最少は%3手）。</source>
        <translation>Casse-tête résolu : %1 disques en %2 coups (au moins %3).</translation>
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
        <translation>aucun</translation>
    </message>
    <message>
        <source>塔%1: %2</source>
        <translation>Tour %1 : %2</translation>
    </message>
    <message>
        <source>%1（塔%2）</source>
        <translation>%1 (de la tour %2)</translation>
    </message>
    <message>
        <source>持っている円盤: %1</source>
        <translation>disque tenu : %1</translation>
    </message>
    <message>
        <source>円盤の数: %1</source>
        <translation>disques : %1</translation>
    </message>
    <message>
        <source>円盤%1は塔%2の円盤%3より大きいので置けません。</source>
        <translation>Le disque %1 ne peut pas aller sur la tour %2 : il est plus grand que le disque %3.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>手数: %1（最少 %2）</source>
        <translation>coups : %1 (au moins %2)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>ハノイの塔</source>
        <translation>Tours de Hanoï</translation>
    </message>
    <message>
        <source>現在時間</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>左・・・選択&#x3000;右・・・置く</source>
        <translation>Clic g. prend, d. pose</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the label beside the disk-count box</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the disk-count box and its spinner, to screen readers</comment>
        <translation>Disques</translation>
    </message>
    <message>
        <source>左クリックで塔の一番上の円盤を選び、右クリックで置きます。</source>
        <translation>Un clic gauche prend le disque du haut d&apos;une tour, un clic droit le pose. </translation>
    </message>
    <message>
        <source>%1: %2。</source>
        <translation>%1 : %2. </translation>
    </message>
    <message>
        <source>盤面の説明に、各塔の円盤が下から順に書かれています</source>
        <translation>La description du plateau donne les disques de chaque tour, de bas en haut.</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>the window&apos;s list of its keys, then the keys it leaves out</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>現在の時刻</source>
        <translation>L&apos;heure</translation>
    </message>
    <message>
        <source>前回のリセットからの経過時間</source>
        <translation>Le temps écoulé depuis la dernière partie commencée</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直します</source>
        <translation>Commence une nouvelle partie avec le nombre de disques de la case %1</translation>
    </message>
    <message>
        <source>円盤の数、1から%1まで。%2で反映されます</source>
        <translation>Le nombre de disques, de 1 à %1, pris en compte par %2</translation>
    </message>
    <message>
        <source>円盤の数を変えて、ゲームを最初からやり直します</source>
        <translation>Change le nombre de disques et commence une nouvelle partie</translation>
    </message>
    <message>
        <source>%1を増やす</source>
        <translation>Plus de %1</translation>
    </message>
    <message>
        <source>%1を減らす</source>
        <translation>Moins de %1</translation>
    </message>
    <message>
        <source>自動で解くときの一手ごとの待ち時間。Enter キーで自動で解き始めます</source>
        <translation>La pause avant chaque coup de la résolution automatique. Entrée lance la résolution</translation>
    </message>
    <message>
        <source>待ち時間を100ずつ変えます</source>
        <translation>Change la pause par pas de 100</translation>
    </message>
    <message>
        <source>%1 を増やす</source>
        <translation>%1 plus long</translation>
    </message>
    <message>
        <source>%1 を減らす</source>
        <translation>%1 plus court</translation>
    </message>
    <message>
        <source>パズルを最初の配置から自動で解きます</source>
        <translation>Résout le casse-tête depuis la position de départ</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Termine la partie</translation>
    </message>
    <message>
        <source>塔%1の一番上の円盤を選ぶ、または持っている円盤を塔%1に置く</source>
        <translation>prendre le disque du haut de la tour %1, ou y poser le disque tenu</translation>
    </message>
    <message>
        <source>持っている円盤を元の塔に戻す</source>
        <translation>remettre le disque tenu sur sa tour</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直す（%2）</source>
        <translation>commencer une nouvelle partie avec le nombre de disques de la case %1 (%2)</translation>
    </message>
    <message>
        <source>ゲームを終了する（%1）</source>
        <translation>terminer la partie (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません.</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier.</translation>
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
        <translation>Usage : tavik [options]
Les tours de Hanoï sous un ciel de nuit : déplacez tous les disques, un par
un, de la tour de gauche à celle de droite, jamais un grand sur un plus petit,
ou laissez le jeu résoudre le casse-tête.

Options :
  -h, --help     afficher cette aide et quitter
  -V, --version  afficher le nom et la version du jeu et quitter

Les options de Qt, comme -platform NOM, fonctionnent aussi.

Touches de la fenêtre, où que soit le focus :
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; というオプションはありません</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; には値が必要です</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; は値を取りません</source>
        <translation>l&apos;option &apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>引数 &apos;%1&apos; は使えません</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tavik: %1（使い方は tavik --help で表示します）</source>
        <translation>tavik : %1 (voir tavik --help)</translation>
    </message>
    <message>
        <source>操作キー</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>現在時刻は %1、前回のリセットからの経過時間は %2 です。</source>
        <translation>Il est %1 ; depuis la dernière partie commencée : %2.</translation>
    </message>
    <message>
        <source>現在時刻と前回のリセットからの経過時間を読み上げる</source>
        <translation>dire l&apos;heure et le temps écoulé depuis la dernière partie commencée</translation>
    </message>
    <message>
        <source>タッチ画面では、円盤を持っていないときは塔の一番上の円盤へのタッチでそれを
選び、持っているときは塔へのタッチでそこに置きます。</source>
        <translation>Sur un écran tactile, toucher le disque du haut d&apos;une tour le prend quand
aucun disque n&apos;est tenu ; un disque tenu, toucher une tour l&apos;y pose.</translation>
    </message>
</context>
</TS>
