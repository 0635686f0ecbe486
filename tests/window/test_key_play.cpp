// Play from the keyboard and the playfield as screen readers read it: the
// keys through real key events wherever the focus is, the sounds, towers and
// picture they give, the playfield's description after each change, one
// change for a whole solve, and Ctrl+N and Ctrl+Q running リセット and 終了.
// (Keys pressed during a solve: test_input_during_solve.cpp.)

#include "checks/tower_check.h"
#include "game/state.h"
#include "harness/fake_clock.h"
#include "shell/widgets/spin_button.h"
#include "shell/window/playfield_view.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace {

// One key stroke: a key and its modifiers.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
using Strokes = QList<Stroke>;

const Qt::Key digitKeys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3};
// Ctrl and a digit of the main keys, or of the keypad.
Stroke ctrl(int digit) {
    return {digitKeys[digit], Qt::ControlModifier};
}
Stroke pad(int digit) {
    return {digitKeys[digit], Qt::ControlModifier | Qt::KeypadModifier};
}
const Stroke esc{Qt::Key_Escape, Qt::NoModifier};

QString repeated(const QString& word, int n) {
    QStringList words;
    for (int i = 0; i < n; ++i)
        words << word;
    return words.join(' ');
}

// The playfield as a screen reader finds it: the window's accessible child
// named 盤面.
QAccessibleInterface* playfieldOf(DesktopWindow& w) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->text(QAccessible::Name) == QString("盤面"))
            return child;
    }
    return nullptr;
}

QString playfieldText(DesktopWindow& w) {
    QAccessibleInterface* field = playfieldOf(w);
    return field ? field->text(QAccessible::Description) : QString("(no playfield)");
}

// The texts of the four edit boxes, to see that no key typed into them.
QStringList boxTexts(DesktopWindow& w) {
    return {controlOf<QLineEdit>(w, "edtDelay")->text(),
            controlOf<QLineEdit>(w, "edtTower")->text(), controlOf<QLineEdit>(w, "edtPT")->text(),
            controlOf<QLineEdit>(w, "edtNT")->text()};
}

// A shown game with the given disk count and delay, set up by a click on
// Reset as the player would, its start picture drawn by one animation tick
// and the timers stopped, so that only the test changes the towers and the
// picture.
void startGameByReset(GameFixture& f, const QString& count, const QString& delay = "800") {
    f.control<QTimer>("MTimer")->stop();
    f.control<QTimer>("PTimer")->stop();
    f->edtTower.SetText(count.toStdString());
    f->edtDelay.SetText(delay.toStdString());
    QTest::mouseClick(f.control<QPushButton>("BBReset"), Qt::LeftButton);
    f->MTimerTimer();
    f.beeps.kinds.clear();
}

const QString start7 =
    "塔1: 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: なし、円盤の数: 7";
const QString start3 = "塔1: 3 2 1、塔2: なし、塔3: なし、持っている円盤: なし、円盤の数: 3";
const QString oneOnThree = "塔1: 7 6 5 4 3 2、塔2: なし、塔3: 1、持っている円盤: なし、円盤の数: 7";

// One row of the key table.
struct KeyCase {
    const char* name;
    const char* count;
    const char* focus;
    Strokes strokes;
    QString beeps;
    int held; // the tower the held disk came from; 0: none held
    QList<int> counts;
    int told; // how often the playfield was told of a change
    QString text;
};

} // namespace

namespace {

// One key event as the window system hands it over: a press or a release,
// with its time stamp and scan code, marked a repeat or not.
struct RawKey {
    bool press;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ulong at;
    bool repeat = false;
};
using RawKeys = QList<RawKey>;

constexpr quint32 scanOf(Qt::Key key) {
    return key == Qt::Key_Return ? 36 : 10 + (key - Qt::Key_1);
}

void send(QWindow* window, const RawKey& k) {
    const bool digit = k.key >= Qt::Key_0 && k.key <= Qt::Key_9;
    const QString text = k.key == Qt::Key_Return ? QString("\r")
                         : digit                 ? QString(QChar('0' + (k.key - Qt::Key_0)))
                                                 : QString();
    QWindowSystemInterface::handleExtendedKeyEvent(
        window, k.at, k.press ? QEvent::KeyPress : QEvent::KeyRelease, k.key, k.modifiers,
        scanOf(k.key), 0, 0, text, k.repeat);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// A key held from `from` for `repeats` repeats 40 ms apart, as the X
// server sends them to a client in each of its ways, then released.
enum class Repeats { marked, pairedAtOneTime, pressesOnly };
RawKeys held(Qt::Key key, Qt::KeyboardModifiers modifiers, Repeats how, int repeats,
             ulong from = 1000) {
    RawKeys keys{{true, key, modifiers, from}};
    for (int i = 1; i <= repeats; ++i) {
        const ulong at = from + 500 + 40 * ulong(i);
        switch (how) {
        case Repeats::marked:
            keys << RawKey{false, key, modifiers, at, true}
                 << RawKey{true, key, modifiers, at, true};
            break;
        case Repeats::pairedAtOneTime:
            keys << RawKey{false, key, modifiers, at} << RawKey{true, key, modifiers, at};
            break;
        case Repeats::pressesOnly:
            keys << RawKey{true, key, modifiers, at};
            break;
        }
    }
    return keys << RawKey{false, key, modifiers, from + 600 + 40 * ulong(repeats)};
}

struct HeldCase {
    const char* name;
    RawKeys keys;
    QString beeps;
    int held; // the tower the held disk came from; 0: none held
    QString delayText;
};

} // namespace

Q_DECLARE_METATYPE(Stroke)
Q_DECLARE_METATYPE(KeyCase)
Q_DECLARE_METATYPE(HeldCase)

class KeyPlayTest : public QObject {
    Q_OBJECT

  private slots:
    void keys_data();
    void keys();
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void heldEnterSolvesOnce();
    void playfieldTold_data();
    void playfieldTold();
    void playfieldObject();
    void commandKeys_data();
    void commandKeys();
};

void KeyPlayTest::keys_data() {
    QTest::addColumn<KeyCase>("row");
    const QString a = "asterisk";
    const QString moved = "asterisk asterisk exclamation";
    const QString refused = "exclamation";
    const Strokes oneToThree{ctrl(1), ctrl(3)};
    const QString twoRefused =
        "円盤2は塔3の円盤1より大きいので置けません。"
        "塔1: 7 6 5 4 3 2、塔2: なし、塔3: 1、持っている円盤: 2（塔1）、円盤の数: 7";
    // With 7 disks and the focus in the delay box unless a row says else.
    const KeyCase rows[] = {
        KeyCase("Ctrl+1 picks tower 1's top", "7", "edtDelay", {ctrl(1)}, a, 1, {7, 0, 0}, 1,
                "塔1: 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: 1（塔1）、円盤の数: 7"),
        KeyCase("Ctrl+3 places it on tower 3", "7", "edtDelay", oneToThree, moved, 0, {6, 0, 1}, 2,
                oneOnThree),
        KeyCase("Ctrl+2 places it on tower 2", "7", "edtDelay", {ctrl(1), ctrl(2)}, moved, 0,
                {6, 1, 0}, 2,
                "塔1: 7 6 5 4 3 2、塔2: 1、塔3: なし、持っている円盤: なし、円盤の数: 7"),
        KeyCase("pick from tower 2, place on a larger disk", "7", "edtDelay",
                {ctrl(1), ctrl(2), ctrl(1), ctrl(3), ctrl(2), ctrl(3)}, repeated(moved, 3), 0,
                {5, 0, 2}, 6,
                "塔1: 7 6 5 4 3、塔2: なし、塔3: 2 1、持っている円盤: なし、円盤の数: 7"),
        KeyCase("Ctrl+3 picks tower 3's top", "7", "edtDelay", oneToThree + Strokes{ctrl(3)},
                moved + " " + a, 3, {6, 0, 1}, 3,
                "塔1: 7 6 5 4 3 2、塔2: なし、塔3: 1、持っている円盤: 1（塔3）、円盤の数: 7"),
        KeyCase("from tower 3 back to tower 1", "7", "edtDelay",
                oneToThree + Strokes{ctrl(3), ctrl(1)}, repeated(moved, 2), 0, {7, 0, 0}, 4,
                start7),
        KeyCase("refused on a smaller disk: still held", "7", "edtDelay", oneToThree + oneToThree,
                moved + " " + a + " " + refused, 1, {6, 0, 1}, 4, twoRefused),
        KeyCase("refused twice: told twice", "7", "edtDelay",
                oneToThree + oneToThree + Strokes{ctrl(3)},
                moved + " " + a + " " + refused + " " + refused, 1, {6, 0, 1}, 5, twoRefused),
        KeyCase("refused, then another tower", "7", "edtDelay",
                oneToThree + oneToThree + Strokes{ctrl(2)},
                moved + " " + a + " " + refused + " asterisk exclamation", 0, {5, 1, 1}, 5,
                "塔1: 7 6 5 4 3、塔2: 2、塔3: 1、持っている円盤: なし、円盤の数: 7"),
        KeyCase("the same key puts it back", "7", "edtDelay", {ctrl(1), ctrl(1)}, moved, 0,
                {7, 0, 0}, 2, start7),
        KeyCase("Escape puts it back", "7", "edtDelay", {ctrl(1), esc}, moved, 0, {7, 0, 0}, 2,
                start7),
        KeyCase("Escape puts back a disk picked from tower 3", "7", "edtDelay",
                oneToThree + Strokes{ctrl(3), esc}, repeated(moved, 2), 0, {6, 0, 1}, 4,
                oneOnThree),
        KeyCase("Escape with nothing held: nothing, silent", "7", "edtDelay", {esc, esc}, "", 0,
                {7, 0, 0}, 0, start7),
        KeyCase("Ctrl+2 on an empty tower: nothing, silent", "7", "edtDelay", {ctrl(2), ctrl(3)},
                "", 0, {7, 0, 0}, 0, start7),
        KeyCase("keypad digits", "7", "edtDelay", {pad(1), pad(3)}, moved, 0, {6, 0, 1}, 2,
                oneOnThree),
        KeyCase("no disks: nothing to pick", "0", "edtDelay", {ctrl(1), ctrl(2), ctrl(3), esc}, "",
                0, {0, 0, 0}, 0,
                "塔1: なし、塔2: なし、塔3: なし、持っている円盤: なし、円盤の数: 0"),
        KeyCase("13 disks", "13", "edtDelay", {ctrl(1), ctrl(2)}, moved, 0, {12, 1, 0}, 2,
                "塔1: 13 12 11 10 9 8 7 6 5 4 3 2、塔2: 1、塔3: なし、"
                "持っている円盤: なし、円盤の数: 13"),
    };
    for (const KeyCase& row : rows)
        QTest::newRow(row.name) << row;
    // Wherever the focus is, the keys play and type nothing.
    for (const char* focus :
         {"edtTower", "edtPT", "edtNT", "btnAuto", "BBReset", "btnExit", "SpnBtnDan"}) {
        const KeyCase placed("", "7", focus, oneToThree, moved, 0, {6, 0, 1}, 2, oneOnThree);
        const KeyCase putBack("", "7", focus, {ctrl(1), esc}, moved, 0, {7, 0, 0}, 2, start7);
        QTest::newRow(qPrintable(QString("focus on %1").arg(focus))) << placed;
        QTest::newRow(qPrintable(QString("focus on %1, Escape").arg(focus))) << putBack;
    }
}

// Each row is a fresh game at its start picture with the focus on the row's
// control; after the strokes: the sounds in order, the held disk, the towers
// and every slot of the picture, the focus and the boxes as they were, and
// the playfield told once for each change, ending with the row's text.
void KeyPlayTest::keys() {
    QFETCH(KeyCase, row);
    const QString& text = row.text;
    GameFixture f;
    startGameByReset(f, row.count);
    QWidget* focused = f.desktopWindow().findChild<QWidget*>(row.focus);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    const QStringList boxes = boxTexts(f.desktopWindow());
    QSignalSpy tellings(f.desktopWindow().findChild<PlayfieldView*>(), &PlayfieldView::told);

    for (const Stroke& s : row.strokes)
        QTest::keyClick(QApplication::focusWidget(), s.key, s.modifiers);

    const QString fault = f.playFault(row.beeps, row.held, row.counts);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(boxTexts(f.desktopWindow()), boxes);
    QCOMPARE(tellings.count(), row.told);
    QCOMPARE(playfieldText(f.desktopWindow()), text);
    if (row.told > 0)
        QCOMPARE(tellings.last().at(0).toString(), text);
}

void KeyPlayTest::heldKeyActsOnce_data() {
    QTest::addColumn<HeldCase>("row");
    const auto ctrl = Qt::ControlModifier;
    const RawKeys ctrlDown{{true, Qt::Key_Control, {}, 900}};
    const RawKeys ctrlUp{{false, Qt::Key_Control, ctrl, 5000}};
    const QString pick = "asterisk";
    const HeldCase rows[] = {
        {"Ctrl+1 held, repeats marked",
         ctrlDown + held(Qt::Key_1, ctrl, Repeats::marked, 60) + ctrlUp, pick, 1, "0"},
        {"Ctrl+1 held, each repeat a release and a press at one time",
         ctrlDown + held(Qt::Key_1, ctrl, Repeats::pairedAtOneTime, 60) + ctrlUp, pick, 1, "0"},
        {"Ctrl+1 held, repeats as presses only",
         ctrlDown + held(Qt::Key_1, ctrl, Repeats::pressesOnly, 60) + ctrlUp, pick, 1, "0"},
        {"Ctrl let go while 1 repeats: nothing typed",
         ctrlDown + RawKeys{{true, Qt::Key_1, ctrl, 1000}, {false, Qt::Key_Control, ctrl, 1200}} +
             held(Qt::Key_1, {}, Repeats::pairedAtOneTime, 20, 1300).mid(1),
         pick, 1, "0"},
        {"Ctrl+1 twice, each held: picks and puts back",
         ctrlDown + held(Qt::Key_1, ctrl, Repeats::pairedAtOneTime, 20) +
             held(Qt::Key_1, ctrl, Repeats::pairedAtOneTime, 20, 3000) + ctrlUp,
         "asterisk asterisk exclamation", 0, "0"},
        {"a digit held types on", held(Qt::Key_1, {}, Repeats::pairedAtOneTime, 3), "", 0, "01111"},
        {"Ctrl+1 again 2 s on, its release never seen: picks and puts back",
         ctrlDown +
             RawKeys{{true, Qt::Key_1, ctrl, 1000},
                     {true, Qt::Key_1, ctrl, 3000},
                     {false, Qt::Key_1, ctrl, 3100}} +
             ctrlUp,
         "asterisk asterisk exclamation", 0, "0"},
    };
    for (const HeldCase& row : rows)
        QTest::newRow(row.name) << row;
}

// A playing key held down, as the window system hands its repeats over in
// each of the X server's ways, acts once and types nothing, until it is
// released and pressed again; a key that plays nothing repeats as before.
void KeyPlayTest::heldKeyActsOnce() {
    QFETCH(HeldCase, row);
    GameFixture f;
    startGameByReset(f, "3", "0");
    auto* delay = f.control<QLineEdit>("edtDelay");
    delay->setFocus();
    delay->end(false);
    for (const RawKey& k : row.keys)
        send(f.desktopWindow().windowHandle(), k);
    const QString fault = f.playFault(row.beeps, row.held, {3, 0, 0});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(delay->text(), row.delayText);
}

// Enter held in the delay box starts one solve, however long it repeats;
// Enter pressed again starts another, also when its release came while the
// solve it started ran.
void KeyPlayTest::heldEnterSolvesOnce() {
    GameFixture f;
    startGameByReset(f, "3", "0");
    auto* delay = f.control<QLineEdit>("edtDelay");
    delay->setFocus();
    int solves = 0;
    f->Listen([&](const GameReport& r) { solves += r.kind == GameReport::Kind::solveStarted; });
    QWindow* window = f.desktopWindow().windowHandle();
    for (const RawKey& k : held(Qt::Key_Return, {}, Repeats::pairedAtOneTime, 30))
        send(window, k);
    QCOMPARE(solves, 1);
    // Released while the solve answers the desktop, a frame later.
    setTicks(ticks() + 1000);
    QMetaObject::invokeMethod(
        qApp,
        [window] {
            send(window, {false, Qt::Key_Return, {}, 9100});
        },
        Qt::QueuedConnection);
    send(window, {true, Qt::Key_Return, {}, 9000});
    QCOMPARE(solves, 2);
    send(window, {true, Qt::Key_Return, {}, 9500});
    send(window, {false, Qt::Key_Return, {}, 9600});
    QCOMPARE(solves, 3);
    QCOMPARE(delay->text(), QString("0"));
}

void KeyPlayTest::playfieldTold_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("told");
    QTest::addColumn<QString>("text");
    const QString solved = "塔1: なし、塔2: なし、塔3: 3 2 1、持っている円盤: なし、円盤の数: 3";
    QTest::newRow("Reset with a new count") << "7"
                                            << "800"
                                            << "reset 3" << 1 << start3;
    QTest::newRow("Reset with the same count: told again") << "7"
                                                           << "800"
                                                           << "reset 7" << 1 << start7;
    QTest::newRow("disk count up")
        << "7"
        << "800"
        << "count up" << 1
        << "塔1: 8 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: なし、円盤の数: 8";
    QTest::newRow("disk count down")
        << "7"
        << "800"
        << "count down" << 1
        << "塔1: 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: なし、円盤の数: 6";
    QTest::newRow("a solve by 自動: once, at its end") << "3"
                                                       << "0"
                                                       << "auto" << 1 << solved;
    QTest::newRow("a solve by Enter: once, at its end") << "3"
                                                        << "0"
                                                        << "enter" << 1 << solved;
    QTest::newRow("Reset puts a held disk down") << "7"
                                                 << "800"
                                                 << "pick, reset 7" << 2 << start7;
    QTest::newRow("a pick by the mouse")
        << "7"
        << "800"
        << "left click" << 1
        << "塔1: 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: 1（塔1）、円盤の数: 7";
    QTest::newRow("a right click with nothing held changes nothing")
        << "7"
        << "800"
        << "right click" << 0 << start7;
    QTest::newRow("a refused set-up changes nothing") << "7"
                                                      << "x"
                                                      << "reset 3" << 0 << start7;
    QTest::newRow("a refused solve changes nothing") << "3"
                                                     << "x"
                                                     << "auto" << 0 << start3;
    QTest::newRow("a refused Enter changes nothing") << "3"
                                                     << "x"
                                                     << "enter" << 0 << start3;
    QTest::newRow("typing in the delay box changes nothing") << "7"
                                                             << "80"
                                                             << "type 0" << 0 << start7;
}

// What tells the playfield besides the keys: every set-up and solve that ran
// to its end, and the mouse's presses that change it.
void KeyPlayTest::playfieldTold() {
    QFETCH(QString, count);
    QFETCH(QString, delay);
    QFETCH(QString, action);
    QFETCH(int, told);
    QFETCH(QString, text);
    GameFixture f;
    startGameByReset(f, count);
    f->edtDelay.SetText(delay.toStdString());
    QSignalSpy tellings(f.desktopWindow().findChild<PlayfieldView*>(), &PlayfieldView::told);
    const QString last = action.right(1);
    const ErrorBox box = catchErrorBox([&] {
        if (action.startsWith("pick"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
        if (action.contains("reset")) {
            f->edtTower.SetText(last.toStdString());
            QTest::mouseClick(f.control<QPushButton>("BBReset"), Qt::LeftButton);
        } else if (action == "count up") {
            QTest::mouseClick(f.control<SpinButtonWidget>("SpnBtnDan")->upHalf(), Qt::LeftButton);
        } else if (action == "count down") {
            QTest::mouseClick(f.control<SpinButtonWidget>("SpnBtnDan")->downHalf(), Qt::LeftButton);
        } else if (action == "auto") {
            QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
        } else if (action == "enter") {
            QTest::keyClick(f.control<QLineEdit>("edtDelay"), Qt::Key_Return);
        } else if (action == "left click") {
            QTest::mouseClick(&f.desktopWindow(), Qt::LeftButton, {}, QPoint(85, 180));
        } else if (action == "right click") {
            QTest::mouseClick(&f.desktopWindow(), Qt::RightButton, {}, QPoint(425, 100));
        } else if (action.startsWith("type")) {
            QTest::keyClicks(f.control<QLineEdit>("edtDelay"), last);
        }
    });
    QCOMPARE(tellings.count(), told);
    QCOMPARE(playfieldText(f.desktopWindow()), text);
    // The rows with "x" in the delay box are refused, by the error box; without
    // it they would pass with a handler that did nothing at all.
    QCOMPARE(box.shown, delay == "x");
    if (box.shown)
        QCOMPARE(box.text, QString("'x' は整数ではありません."));
}

// The playfield is a canvas over the field above the panel.
void KeyPlayTest::playfieldObject() {
    GameFixture f;
    QAccessibleInterface* field = playfieldOf(f.desktopWindow());
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::Canvas);
    QCOMPARE(field->parent()->object(), &f.desktopWindow());
    QCOMPARE(field->rect(), QRect(f.desktopWindow().mapToGlobal(QPoint(0, 0)), QSize(510, 323)));
    QCOMPARE(field->text(QAccessible::Description), start7);
    QVERIFY(!field->state().focusable);
}

void KeyPlayTest::commandKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    for (const char* focus : {"edtDelay", "edtTower", "edtPT", "edtNT", "btnAuto"}) {
        QTest::newRow(qPrintable(QString("Ctrl+N, focus on %1").arg(focus)))
            << focus << int(Qt::Key_N);
        QTest::newRow(qPrintable(QString("Ctrl+Q, focus on %1").arg(focus)))
            << focus << int(Qt::Key_Q);
    }
}

// After a move and a count typed into 段, Ctrl+N runs リセット: the start
// position with the typed count, told once, the box keeping the count;
// Ctrl+Q runs 終了, which closes the window. Wherever the focus is, neither
// types into a box or moves the focus.
void KeyPlayTest::commandKeys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    GameFixture f;
    startGameByReset(f, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
    QLineEdit* tower = f.control<QLineEdit>("edtTower");
    tower->setFocus();
    tower->selectAll();
    QTest::keyClicks(tower, "3");
    QCOMPARE(tower->text(), QString("3"));
    QWidget* focused = f.desktopWindow().findChild<QWidget*>(focus);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    const QStringList boxes = boxTexts(f.desktopWindow());
    f.beeps.kinds.clear();
    QSignalSpy resets(f.control<QPushButton>("BBReset"), &QPushButton::clicked);
    QSignalSpy exits(f.control<QPushButton>("btnExit"), &QPushButton::clicked);
    QSignalSpy tellings(f.desktopWindow().findChild<PlayfieldView*>(), &PlayfieldView::told);
    const QList<int> before{game.counts[1], game.counts[2], game.counts[3]};

    QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(boxTexts(f.desktopWindow()), boxes);
    if (key == Qt::Key_N) {
        QCOMPARE(resets.count(), 1);
        QCOMPARE(exits.count(), 0);
        QVERIFY(f.desktopWindow().isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        f->MTimerTimer();
        const QString fault = f.playFault("", 0, {3, 0, 0});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(tellings.count(), 1);
        QCOMPARE(playfieldText(f.desktopWindow()), start3);
    } else {
        QCOMPARE(exits.count(), 1);
        QCOMPARE(resets.count(), 0);
        QVERIFY(!f.desktopWindow().isVisible());
        QCOMPARE(tellings.count(), 0);
        QCOMPARE((QList<int>{game.counts[1], game.counts[2], game.counts[3]}), before);
    }
}

TAVIK_TEST_MAIN(KeyPlayTest)
#include "test_key_play.moc"
