// What a screen reader's player gets from the window: one message for each
// thing that happened, said wherever the focus is and without moving it
// (the keys, the panel's commands, a solve, an error box), the board and the
// clocks on F2 and F3, the box of the keys on F1, and the disk count changed
// from its box by Up and Down as its spinner changes it.

#include "game/spoken_messages.h"
#include "game/state.h"
#include "shell/window/words.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Strokes = QList<Stroke>;

const Stroke up{Qt::Key_Up};
const Stroke down{Qt::Key_Down};

QString said(const std::string& words) {
    return QString::fromStdString(words);
}

// The words said since spy began, in order.
QStringList wordsOf(const QSignalSpy& spy) {
    QStringList words;
    for (const QList<QVariant>& call : spy)
        words << call.at(0).toString();
    return words;
}

// The window active again, as the desktop makes it once an error box has
// closed, and what that queued run: the activation reaches the window from
// the event queue, and queues what it does in turn.
bool activateAgain(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::processEvents();
    return true;
}

void strike(const Strokes& strokes) {
    for (const Stroke& s : strokes)
        QTest::keyClick(QApplication::focusWidget(), s.key, s.modifiers);
}

struct SayCase {
    const char* focus;
    Strokes strokes;
    QStringList said;
};

struct CountCase {
    const char* count;
    const char* delay;
    Strokes strokes;
    int dan;
    const char* countBox;
    // The rejected text of the error box; none when empty.
    const char* rejected;
};

} // namespace

Q_DECLARE_METATYPE(SayCase)
Q_DECLARE_METATYPE(CountCase)

class ScreenReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void nothingAtTheStart();
    void messages_data();
    void messages();
    void boardKey();
    void clocksKey();
    void endOfAManualGame();
    void keysInEachLanguage_data();
    void keysInEachLanguage();
    void errorBoxClosed();
    void countKeys_data();
    void countKeys();
};

// The game's own start is no new game the player asked for.
void ScreenReaderTest::nothingAtTheStart() {
    GameFixture f(Start::created);
    QSignalSpy spy(&f.desktopWindow(), &DesktopWindow::said);
    f.desktopWindow().show();
    f.desktopWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.desktopWindow()));
    QCoreApplication::processEvents();
    QCOMPARE(wordsOf(spy), QStringList());
}

void ScreenReaderTest::messages_data() {
    QTest::addColumn<SayCase>("row");
    const auto row = [](const char* name, SayCase c) { QTest::newRow(name) << c; };
    row("Ctrl+1 picks",
        {"edtDelay", {{Qt::Key_1, Qt::ControlModifier}}, {"円盤1を塔1から取りました。"}});
    row("Ctrl+1, Ctrl+3 places",
        {"edtDelay",
         {{Qt::Key_1, Qt::ControlModifier}, {Qt::Key_3, Qt::ControlModifier}},
         {"円盤1を塔1から取りました。", "円盤1を塔3に置きました。"}});
    row("Escape puts it back", {"edtTower",
                                {{Qt::Key_1, Qt::ControlModifier}, {Qt::Key_Escape}},
                                {"円盤1を塔1から取りました。", "円盤1を塔1に戻しました。"}});
    row("a pick on an empty tower says it is empty",
        {"edtDelay", {{Qt::Key_2, Qt::ControlModifier}}, {"塔2には円盤がありません。"}});
    row("Escape with nothing held says nothing", {"edtDelay", {{Qt::Key_Escape}}, {}});
    row("Ctrl+N",
        {"edtDelay", {{Qt::Key_N, Qt::ControlModifier}}, {"円盤7枚で新しいゲームを始めます。"}});
    row("Enter in the delay box: the solve's start and end only",
        {"edtDelay",
         {{Qt::Key_Return}},
         {"円盤7枚を自動で解きます。", "自動で解き終わりました。"}});
    row("Up in the count box", {"edtTower", {up}, {"円盤8枚で新しいゲームを始めます。"}});
}

// Each thing the player does is said once, and the focus stays where it
// was.
void ScreenReaderTest::messages() {
    QFETCH(SayCase, row);
    GameFixture f;
    f.startGame("7", "0");
    QWidget* focused = f.control(row.focus);
    focused->setFocus();
    QSignalSpy spy(&f.desktopWindow(), &DesktopWindow::said);

    strike(row.strokes);

    QCOMPARE(wordsOf(spy), row.said);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// F2 says the board as the playfield's description has it: the towers, the
// held disk and the count; then the player's moves against the fewest.
void ScreenReaderTest::boardKey() {
    GameFixture f;
    f.startGame("7", "0");
    f.control("edtTower")->setFocus();
    strike({{Qt::Key_1, Qt::ControlModifier}});
    QSignalSpy spy(&f.desktopWindow(), &DesktopWindow::said);
    strike({{Qt::Key_F2}});
    QCOMPARE(wordsOf(spy),
             QStringList{
                 "塔1: 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: 1（塔1）、円盤の数: 7、"
                 "手数: 0（最少 127）"});
}

// A game of 3 disks played by keys to its end, with a refused place and a
// put-back on the way: each move says what it did, and the last one, then
// once, that the puzzle is solved in 7 moves, the fewest; F2 says them.
void ScreenReaderTest::endOfAManualGame() {
    GameFixture f;
    f.startGame("3", "0");
    f.control("edtDelay")->setFocus();
    QSignalSpy spy(&f.desktopWindow(), &DesktopWindow::said);
    const auto ctrl = [](int t) { return Stroke{Qt::Key(Qt::Key_0 + t), Qt::ControlModifier}; };
    Strokes strokes{ctrl(1), ctrl(3), ctrl(1), ctrl(3), ctrl(1)};
    for (const auto& [from, to] : {std::pair{1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}})
        strokes << ctrl(from) << ctrl(to);
    strike(strokes);
    const QStringList words = wordsOf(spy);
    const QString solved = "円盤3枚のパズルが解けました。7手でした（最少は7手）。";
    QCOMPARE(words.count(solved), 1);
    QCOMPARE(words.last(), solved);
    QCOMPARE(words.at(words.size() - 2), QString("円盤1を塔3に置きました。"));
    QVERIFY(words.contains("円盤2は塔3の円盤1より大きいので置けません。"));
    QVERIFY(words.contains("円盤2を塔1に戻しました。"));
    strike({{Qt::Key_F2}});
    QCOMPARE(wordsOf(spy).last(),
             QString("塔1: なし、塔2: なし、塔3: 3 2 1、持っている円盤: なし、円盤の数: 3、"
                     "手数: 7（最少 7）"));
}

// F3 says the two clocks as they show, wherever the focus is.
void ScreenReaderTest::clocksKey() {
    GameFixture f;
    f.startGame("7", "0");
    f->edtNT.SetText("12:34:56");
    f->edtPT.SetText("00:00:07");
    f.control("edtTower")->setFocus();
    QSignalSpy spy(&f.desktopWindow(), &DesktopWindow::said);
    strike({{Qt::Key_F3}});
    QCOMPARE(wordsOf(spy),
             QStringList{"現在時刻は 12:34:56、前回のリセットからの経過時間は 00:00:07 です。"});
    QCOMPARE(f.control<QLineEdit>("edtTower")->text(), QString("7"));
}

void ScreenReaderTest::keysInEachLanguage_data() {
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("closingKey");
    QTest::newRow("Japanese, the game's own, closed by Esc")
        << QString() << "操作キー"
        << "左クリックで塔の一番上の円盤を選び、右クリックで置きます。"
           "Ctrl+1: 塔1の一番上の円盤を選ぶ、または持っている円盤を塔1に置く。"
           "Ctrl+2: 塔2の一番上の円盤を選ぶ、または持っている円盤を塔2に置く。"
           "Ctrl+3: 塔3の一番上の円盤を選ぶ、または持っている円盤を塔3に置く。"
           "Esc: 持っている円盤を元の塔に戻す。"
           "Ctrl+N: 段の数でゲームを最初からやり直す（リセット）。"
           "Ctrl+Q: ゲームを終了する（終了）。"
           "F3: 現在時刻と前回のリセットからの経過時間を読み上げる。"
           "盤面の説明に、各塔の円盤が下から順に書かれています。"
           "F2: 盤面を読み上げる。段の欄で上矢印、下矢印: 段を増やす、減らす。"
           "delay の欄で Enter: 自動で解く。Tab: delay の欄と段の欄を行き来する。"
        << int(Qt::Key_Escape);
    QTest::newRow("English, closed by Enter")
        << ":/i18n/tavik_en.qm"
        << "Keys"
        << "A left click picks up the top disk of a tower, a right click puts it down. "
           "Ctrl+1: pick up the top disk of tower 1, or put the held disk on it. "
           "Ctrl+2: pick up the top disk of tower 2, or put the held disk on it. "
           "Ctrl+3: pick up the top disk of tower 3, or put the held disk on it. "
           "Esc: put the held disk back on its own tower. "
           "Ctrl+N: start a new game with the number of disks in the n box (Reset). "
           "Ctrl+Q: end the game (Quit). "
           "F3: say the time of day and the time since the last reset. "
           "The playfield's description lists the disks of each tower from the bottom up. "
           "F2: read the playfield. Up and Down arrows in the disks box: more or fewer disks. "
           "Enter in the delay box: solve. Tab: between the delay box and the disks box."
        << int(Qt::Key_Return);
}

// F1 shows the window's list of keys and then the keys it leaves out, the
// two joined as the player's language joins two sentences, in a box of its own that a screen reader
// reads as it reads the error box; nothing is said beside it. Esc or Enter closes it, the focus is
// back where it was, and the playing keys play again.
void ScreenReaderTest::keysInEachLanguage() {
    QFETCH(QString, translation);
    QFETCH(QString, title);
    QFETCH(QString, keys);
    QFETCH(int, closingKey);
    QTranslator translator;
    QVERIFY(translation.isEmpty() || translator.load(translation));
    QCoreApplication::installTranslator(&translator);
    auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    GameFixture f;
    f.startGame("7", "0");
    QWidget* delay = f.control("edtDelay");
    delay->setFocus();
    QSignalSpy spy(&f.desktopWindow(), &DesktopWindow::said);
    QString shownTitle, shownText;
    QAccessible::Role role = QAccessible::NoRole;
    bool open = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownTitle = box->windowTitle();
        shownText = box->text();
        role = QAccessible::queryAccessibleInterface(box)->role();
        // A playing key does nothing while the box is open.
        QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key(closingKey));
        open = box->isVisible();
    });
    strike({{Qt::Key_F1}});
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownText, keys);
    QCOMPARE(role, QAccessible::AlertMessage);
    QVERIFY(!open);
    QCOMPARE(wordsOf(spy), QStringList());
    QCOMPARE(f.beeps.kinds.size(), std::size_t(0));
    QVERIFY(activateAgain(f.desktopWindow()));
    QCOMPARE(QApplication::focusWidget(), delay);
    strike({{Qt::Key_1, Qt::ControlModifier}});
    QCOMPARE(f.beeps.kinds.size(), std::size_t(1));
}

// Once an error box has closed, what stays as it was is said, after the
// window has its focus back.
void ScreenReaderTest::errorBoxClosed() {
    GameFixture f;
    f.startGame("7");
    f->edtDelay.SetText("x");
    auto* delay = f.control<QLineEdit>("edtDelay");
    delay->setFocus();
    QSignalSpy spy(&f.desktopWindow(), &DesktopWindow::said);
    const ErrorBox box = catchErrorBox([] { strike({{Qt::Key_Return}}); });
    QVERIFY(box.shown);
    QCOMPARE(wordsOf(spy), QStringList());
    // The desktop gives the window its focus back.
    QVERIFY(activateAgain(f.desktopWindow()));
    QCOMPARE(wordsOf(spy), QStringList{said(UnchangedMessage())});
    QCOMPARE(QApplication::focusWidget(), delay);
}

void ScreenReaderTest::countKeys_data() {
    QTest::addColumn<CountCase>("row");
    const auto row = [](const char* name, CountCase c) { QTest::newRow(name) << c; };
    row("Up from 7", {"7", "800", {up}, 8, "8", ""});
    row("Down from 7", {"7", "800", {down}, 6, "6", ""});
    row("Up from 7 to 13, and on", {"7", "800", {up, up, up, up, up, up, up}, 13, "13", ""});
    row("Down at 1", {"1", "800", {down}, 1, "1", ""});
    row("Up replaces a typed digit", {"7", "800", {{Qt::Key_3}, up}, 8, "8", ""});
    row("keypad arrows", {"7", "800", {{Qt::Key_Up, Qt::KeypadModifier}}, 8, "8", ""});
    row("Shift+Up is the box's own", {"7", "800", {{Qt::Key_Up, Qt::ShiftModifier}}, 7, "7", ""});
    row("a delay that is no integer", {"7", "x", {up}, 7, "7", "x"});
}

// Up and Down in the count box do what the spinner's halves do: the same
// count, the same new game, the same error box; the focus stays in the box.
void ScreenReaderTest::countKeys() {
    QFETCH(CountCase, row);
    GameFixture f;
    f.startGame(row.count);
    f->edtDelay.SetText(row.delay);
    auto* box = f.control<QLineEdit>("edtTower");
    box->setFocus();
    box->selectAll();
    const ErrorBox error = catchErrorBox([&] { strike(row.strokes); });
    QCOMPARE(game.dan, row.dan);
    QCOMPARE(box->text(), QString(row.countBox));
    QCOMPARE(error.shown, *row.rejected != 0);
    if (error.shown) {
        QVERIFY(error.text.contains(QString("'%1'").arg(row.rejected)));
        QVERIFY(activateAgain(f.desktopWindow()));
    }
    QCOMPARE(QApplication::focusWidget(), box);
}

TAVIK_TEST_MAIN(ScreenReaderTest)

#include "test_screen_reader.moc"
