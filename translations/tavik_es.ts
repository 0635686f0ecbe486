<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja_JP">
<context>
    <name>Messages</name>
    <message>
        <source>ハノイの塔のパズルです。F1 キーで操作キーの一覧を表示します。</source>
        <translation>El rompecabezas de la torre de Hanói. Pulse F1 para ver las teclas.</translation>
    </message>
    <message>
        <source>F2: 盤面を読み上げる。段の欄で上矢印、下矢印: 段を増やす、減らす。delay の欄で Enter: 自動で解く。Tab: delay の欄と段の欄を行き来する。</source>
        <translation>F2: leer el tablero. Flechas arriba y abajo en la casilla de discos: más o menos discos. Intro en la casilla de pausa: resolver. Tab: pasar entre la casilla de pausa y la de discos.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2から取りました。</source>
        <translation>Disco %1 tomado de la torre %2.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に戻しました。</source>
        <translation>Disco %1 devuelto a la torre %2.</translation>
    </message>
    <message>
        <source>円盤%1を塔%2に置きました。</source>
        <translation>Disco %1 puesto en la torre %2.</translation>
    </message>
    <message>
        <source>円盤%1枚で新しいゲームを始めます。</source>
        <translation>Partida nueva con %1 discos.</translation>
    </message>
    <message>
        <source>円盤%1枚を自動で解きます。</source>
        <translation>Resolviendo %1 discos.</translation>
    </message>
    <message>
        <source>自動で解き終わりました。</source>
        <translation>La resolución automática ha terminado.</translation>
    </message>
    <message>
        <source>ゲームはそのままです。</source>
        <translation>La partida no ha cambiado.</translation>
    </message>
    <message>
        <source>塔%1には円盤がありません。</source>
        <translation>La torre %1 no tiene ningún disco.</translation>
    </message>
    <message>
        <source>円盤%1枚のパズルが解けました。%2手でした（最少は%3手）。</source>
        <translation>Rompecabezas resuelto: %1 discos en %2 movimientos (el mínimo es %3).</translation>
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
        <translation>ninguno</translation>
    </message>
    <message>
        <source>塔%1: %2</source>
        <translation>Torre %1: %2</translation>
    </message>
    <message>
        <source>%1（塔%2）</source>
        <translation>%1 (de la torre %2)</translation>
    </message>
    <message>
        <source>持っている円盤: %1</source>
        <translation>disco en la mano: %1</translation>
    </message>
    <message>
        <source>円盤の数: %1</source>
        <translation>discos: %1</translation>
    </message>
    <message>
        <source>円盤%1は塔%2の円盤%3より大きいので置けません。</source>
        <translation>El disco %1 no puede ir en la torre %2: es más grande que el disco %3.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>手数: %1（最少 %2）</source>
        <translation>movimientos: %1 (mínimo %2)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>ハノイの塔</source>
        <translation>Torre de Hanói</translation>
    </message>
    <message>
        <source>現在時間</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>左・・・選択&#x3000;右・・・置く</source>
        <translation>Izq. toma, der. pone</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the label beside the disk-count box</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>段</source>
        <comment>the disk-count box and its spinner, to screen readers</comment>
        <translation>Discos</translation>
    </message>
    <message>
        <source>左クリックで塔の一番上の円盤を選び、右クリックで置きます。</source>
        <translation>Un clic izquierdo toma el disco de arriba de una torre y un clic derecho lo pone. </translation>
    </message>
    <message>
        <source>%1: %2。</source>
        <translation>%1: %2. </translation>
    </message>
    <message>
        <source>盤面の説明に、各塔の円盤が下から順に書かれています</source>
        <translation>La descripción del tablero da los discos de cada torre, de abajo arriba.</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>the window&apos;s list of its keys, then the keys it leaves out</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>現在の時刻</source>
        <translation>La hora</translation>
    </message>
    <message>
        <source>前回のリセットからの経過時間</source>
        <translation>El tiempo transcurrido desde la última partida empezada</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直します</source>
        <translation>Empieza una partida nueva con el número de discos de la casilla %1</translation>
    </message>
    <message>
        <source>円盤の数、1から%1まで。%2で反映されます</source>
        <translation>El número de discos, de 1 a %1, que se aplica con %2</translation>
    </message>
    <message>
        <source>円盤の数を変えて、ゲームを最初からやり直します</source>
        <translation>Cambia el número de discos y empieza una partida nueva</translation>
    </message>
    <message>
        <source>%1を増やす</source>
        <translation>Más %1</translation>
    </message>
    <message>
        <source>%1を減らす</source>
        <translation>Menos %1</translation>
    </message>
    <message>
        <source>自動で解くときの一手ごとの待ち時間。Enter キーで自動で解き始めます</source>
        <translation>La pausa antes de cada movimiento de la resolución automática. Intro empieza a resolver</translation>
    </message>
    <message>
        <source>待ち時間を100ずつ変えます</source>
        <translation>Cambia la pausa de 100 en 100</translation>
    </message>
    <message>
        <source>%1 を増やす</source>
        <translation>%1 más larga</translation>
    </message>
    <message>
        <source>%1 を減らす</source>
        <translation>%1 más corta</translation>
    </message>
    <message>
        <source>パズルを最初の配置から自動で解きます</source>
        <translation>Resuelve el rompecabezas desde la posición inicial</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Termina la partida</translation>
    </message>
    <message>
        <source>塔%1の一番上の円盤を選ぶ、または持っている円盤を塔%1に置く</source>
        <translation>tomar el disco de arriba de la torre %1, o poner en ella el disco en la mano</translation>
    </message>
    <message>
        <source>持っている円盤を元の塔に戻す</source>
        <translation>devolver el disco en la mano a su torre</translation>
    </message>
    <message>
        <source>%1の数でゲームを最初からやり直す（%2）</source>
        <translation>empezar una partida nueva con el número de discos de la casilla %1 (%2)</translation>
    </message>
    <message>
        <source>ゲームを終了する（%1）</source>
        <translation>terminar la partida (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません.</source>
        <translation>&apos;%1&apos; no es un número entero.</translation>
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
        <translation>Uso: tavik [opciones]
La torre de Hanói bajo un cielo nocturno: lleve todos los discos, de uno en
uno, de la torre izquierda a la derecha, nunca uno grande sobre uno más
pequeño, o deje que el juego lo resuelva.

Opciones:
  -h, --help     mostrar esta ayuda y salir
  -V, --version  mostrar el nombre y la versión del juego y salir

También valen las opciones de Qt, como -platform NOMBRE.

Teclas de la ventana, esté donde esté el foco:
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; というオプションはありません</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; には値が必要です</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; は値を取りません</source>
        <translation>la opción &apos;%1&apos; no admite valor</translation>
    </message>
    <message>
        <source>引数 &apos;%1&apos; は使えません</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tavik: %1（使い方は tavik --help で表示します）</source>
        <translation>tavik: %1 (vea tavik --help)</translation>
    </message>
    <message>
        <source>操作キー</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>現在時刻は %1、前回のリセットからの経過時間は %2 です。</source>
        <translation>Son las %1; desde la última partida empezada: %2.</translation>
    </message>
    <message>
        <source>現在時刻と前回のリセットからの経過時間を読み上げる</source>
        <translation>decir la hora y el tiempo transcurrido desde la última partida empezada</translation>
    </message>
    <message>
        <source>タッチ画面では、円盤を持っていないときは塔の一番上の円盤へのタッチでそれを
選び、持っているときは塔へのタッチでそこに置きます。</source>
        <translation>En una pantalla táctil, tocar el disco de arriba de una torre lo toma si no
se tiene ninguno; con un disco tomado, tocar una torre lo pone en ella.</translation>
    </message>
</context>
</TS>
