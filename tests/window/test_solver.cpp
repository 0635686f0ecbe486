// The automatic solver: every disk count solved in the fewest moves, each
// move legal, the classic order of moves, the picture at the end, a delay
// text that is not an integer, and Enter in the delay box.

#include "checks/tower_check.h"
#include "game/state.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Move beeps once, at its very end: at each beep the sink notes the towers'
// counts, so the moves can be read back, and checks that no disk stands on a
// smaller one and that every disk is on some tower.
class MoveRecorder : public BeepSink {
  public:
    void Play(unsigned kind) override {
        kinds.push_back(kind);
        if (kind != MB_ICONEXCLAMATION)
            return;
        positions.push_back({game.counts[1], game.counts[2], game.counts[3]});
        if (!fault.isEmpty())
            return;
        int total = 0;
        for (int t = 1; t <= 3; ++t) {
            total += game.counts[t];
            for (int level = 1; level <= game.counts[t]; ++level)
                if (game.stacks[level][t] >= game.stacks[level - 1][t])
                    fault = QString("move %1: disk %2 on %3 on tower %4")
                                .arg(positions.size())
                                .arg(game.stacks[level][t])
                                .arg(game.stacks[level - 1][t])
                                .arg(t);
        }
        if (total != game.dan)
            fault = QString("move %1: %2 disks on the towers").arg(positions.size()).arg(total);
    }

    // The moves as "from>to", read from the counts before and after each.
    QStringList moves(int dan) const {
        QStringList list;
        std::array<int, 3> before{dan, 0, 0};
        for (const auto& after : positions) {
            int from = 0, to = 0;
            for (int t = 0; t < 3; ++t) {
                if (after[t] < before[t])
                    from = t + 1;
                if (after[t] > before[t])
                    to = t + 1;
            }
            list << QString("%1>%2").arg(from).arg(to);
            before = after;
        }
        return list;
    }

    std::vector<unsigned> kinds;
    std::vector<std::array<int, 3>> positions;
    QString fault;
};

// Installs a recorder for one test and puts the fixture's sink back after.
class Recording {
  public:
    Recording() : previous_(SetBeepSink(&recorder)) {}
    ~Recording() { SetBeepSink(previous_); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    MoveRecorder recorder;

  private:
    BeepSink* previous_;
};

// Where the picture is not all disks on tower 3: each slot of tower 3 a
// silver disk of the right width edged in navy, and no disk colour anywhere
// else above the ground. Empty when it agrees.
QString notAllOnTowerThree(const Canvas& canvas) {
    const int cx = game.colWidth / 2 + 2 * game.colWidth;
    for (int y = 0; y < 290; ++y) {
        const int level = (290 - y + game.diskHeight - 1) / game.diskHeight;
        const bool slotRow = level <= game.dan;
        const int half = slotRow ? game.diskUnit * (game.dan - level + 1) : 0;
        const int top = 290 - level * game.diskHeight;
        const bool edgeRow = y == top || y == top + game.diskHeight - 1;
        for (int x = 0; x < 510; ++x) {
            const Color c = canvas.Pixel(x, y);
            if (!slotPixelFits(c, x - cx, half, slotRow, edgeRow, clSilver))
                return QString("(%1, %2) is %3").arg(x).arg(y).arg(c, 6, 16, QChar('0'));
        }
    }
    return {};
}

// Moves disk 1 to tower 2, disk 2 to tower 3 and disk 1 onto it, then picks
// disk 3, by the mouse handler: a position unlike the start, with a red disk.
void playByHand(Thanoi& win) {
    const int top = game.stackTop;
    win.FormMouseDown(mbLeft, 85, top);
    win.FormMouseDown(mbRight, 255, 0);
    win.FormMouseDown(mbLeft, 85, top + 16);
    win.FormMouseDown(mbRight, 425, 0);
    win.FormMouseDown(mbLeft, 255, 274);
    win.FormMouseDown(mbRight, 425, 0);
    win.FormMouseDown(mbLeft, 85, top + 32);
}

// Counts the paint events that a widget gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

class SolverTest : public QObject {
    Q_OBJECT

  private slots:
    void solvesEveryCount_data();
    void solvesEveryCount();
    void orderOfMoves_data();
    void orderOfMoves();
    void endPicture_data();
    void endPicture();
    void badDelayTextChangesNothing_data();
    void badDelayTextChangesNothing();
    void keysInTheDelayBox_data();
    void keysInTheDelayBox();
    void keepsTheSky_data();
    void keepsTheSky();
    void showsAtTheDisplaysPace_data();
    void showsAtTheDisplaysPace();
};

void SolverTest::solvesEveryCount_data() {
    QTest::addColumn<int>("dan");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<int>("delayCount");
    for (int dan = 0; dan <= 13; ++dan)
        QTest::addRow("%d disks", dan) << dan << "0" << 0;
    QTest::newRow("3 disks, a negative delay") << 3 << "-5" << -5;
    QTest::newRow("3 disks, a hexadecimal delay") << 3 << "$10" << 16;
}

// 2^n - 1 legal moves, nothing else sounding, and at the end all disks on
// tower 3 smallest on top, nothing held and no redraw pending.
void SolverTest::solvesEveryCount() {
    QFETCH(int, dan);
    QFETCH(QString, delay);
    QFETCH(int, delayCount);
    GameFixture f(false);
    f.startGame(std::to_string(dan), delay.toStdString());
    Recording recording;
    const MoveRecorder& rec = recording.recorder;

    f->btnAutoClick();

    QCOMPARE(rec.positions.size(), std::size_t((1u << dan) - 1));
    QCOMPARE(rec.kinds.size(), rec.positions.size());
    QVERIFY2(rec.fault.isEmpty(), qPrintable(rec.fault));
    QCOMPARE(game.counts[1], 0);
    QCOMPARE(game.counts[2], 0);
    QCOMPARE(game.counts[3], dan);
    for (int level = 1; level <= dan; ++level)
        QCOMPARE(game.stacks[level][3], dan - level + 1);
    QCOMPARE(game.tops[3].size, 1);
    QCOMPARE(game.tops[3].y, game.stackTop);
    for (int t : {1, 2}) {
        QCOMPARE(game.tops[t].size, dan + 1);
        QCOMPARE(game.tops[t].y, 290);
    }
    QCOMPARE(game.delayCount, delayCount);
    QVERIFY(game.readyToPick);
    QVERIFY(!game.redrawDue);
}

void SolverTest::orderOfMoves_data() {
    QTest::addColumn<int>("dan");
    QTest::addColumn<QStringList>("firstMoves");
    QTest::newRow("1 disk") << 1 << QStringList{"1>3"};
    QTest::newRow("2 disks") << 2 << QStringList{"1>2", "1>3", "2>3"};
    QTest::newRow("3 disks") << 3 << QStringList{"1>3", "1>2", "3>2", "1>3", "2>1", "2>3", "1>3"};
    QTest::newRow("4 disks begin on tower 2") << 4 << QStringList{"1>2", "1>3", "2>3", "1>2"};
}

void SolverTest::orderOfMoves() {
    QFETCH(int, dan);
    QFETCH(QStringList, firstMoves);
    GameFixture f(false);
    f.startGame(std::to_string(dan), "0");
    Recording recording;

    f->btnAutoClick();

    QCOMPARE(recording.recorder.moves(dan).mid(0, firstMoves.size()), firstMoves);
}

void SolverTest::endPicture_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("byHand");
    QTest::addColumn<bool>("solvedBefore");
    QTest::newRow("2 disks, all on tower 2 by hand and the top one held") << "2" << true << false;
    QTest::newRow("7 disks after moves by hand, a disk held") << "7" << true << false;
    QTest::newRow("7 disks, solved once already") << "7" << false << true;
    QTest::newRow("13 disks after moves by hand, a disk held") << "13" << true << false;
}

// Whatever the window showed before, the solve ends with a true picture: all
// disks on tower 3 and none of the old position left on towers 1 and 2.
void SolverTest::endPicture() {
    QFETCH(QString, count);
    QFETCH(bool, byHand);
    QFETCH(bool, solvedBefore);
    GameFixture f;
    f.startGame(count.toStdString(), "0");
    if (count == "2") {
        // Both disks to tower 2, then the small one picked there: the solve
        // itself never paints where the large one stood or the small one is.
        f->FormMouseDown(mbLeft, 85, game.stackTop);
        f->FormMouseDown(mbRight, 425, 0);
        f->FormMouseDown(mbLeft, 85, 274);
        f->FormMouseDown(mbRight, 255, 0);
        f->FormMouseDown(mbLeft, 425, 274);
        f->FormMouseDown(mbRight, 255, 0);
        f->FormMouseDown(mbLeft, 255, 258);
    } else if (byHand) {
        playByHand(f.win());
    }
    if (solvedBefore)
        QTest::mouseClick(f.ui().btnAuto, Qt::LeftButton);
    QVERIFY(!game.readyToPick || solvedBefore);

    QTest::mouseClick(f.ui().btnAuto, Qt::LeftButton);

    const QString mismatch = notAllOnTowerThree(f->canvas);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(game.counts[3], game.dan);
    QVERIFY(game.readyToPick);
    QVERIFY(!game.redrawDue);
}

void SolverTest::badDelayTextChangesNothing_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("text");
    QTest::newRow("自動, letters") << false << "fast";
    QTest::newRow("自動, empty") << false << "";
    QTest::newRow("自動, a blank after the digits") << false << "80 ";
    QTest::newRow("Enter, letters") << true << "fast";
    QTest::newRow("Enter, empty") << true << "";
    QTest::newRow("Enter, a sign alone") << true << "-";
}

// The error box with the rejected text, and nothing else: the towers, the
// held disk, the flags and the picture stay as they were, and no move sounds.
void SolverTest::badDelayTextChangesNothing() {
    QFETCH(bool, byEnter);
    QFETCH(QString, text);
    GameFixture f;
    f.startGame("7", "5");
    playByHand(f.win());
    QVERIFY(!game.readyToPick);
    const GameState before = game;
    const std::vector<Color> picture = pixelsOf(f->canvas);
    f->edtDelay.SetText(text.toStdString());
    f.beeps.kinds.clear();

    const ErrorBox box = catchErrorBox([&] {
        if (byEnter)
            QTest::keyClick(f.ui().edtDelay, Qt::Key_Return);
        else
            QTest::mouseClick(f.ui().btnAuto, Qt::LeftButton);
    });

    QVERIFY(box.shown);
    QCOMPARE(box.title, QString("tavik"));
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.text, QString("'%1' は整数ではありません.").arg(text));
    QVERIFY(game == before);
    QVERIFY(pixelsOf(f->canvas) == picture);
    QVERIFY(f.beeps.kinds.empty());
}

void SolverTest::keysInTheDelayBox_data() {
    QTest::addColumn<QString>("typedDelay");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("boxAfter");
    QTest::newRow("Enter right after start solves with 800")
        << QString() << int(Qt::Key_Return) << 127 << 800 << "800";
    QTest::newRow("Enter with a delay typed") << "2" << int(Qt::Key_Return) << 127 << 2 << "2";
    QTest::newRow("Enter on the keypad") << "0" << int(Qt::Key_Enter) << 127 << 0 << "0";
    QTest::newRow("another key goes to the box")
        << QString() << int(Qt::Key_5) << 0 << 800 << "8005";
}

// Keys reach the delay box where the focus is after start. Enter converts the
// box, is kept from the box and solves; any other key is typed into it.
void SolverTest::keysInTheDelayBox() {
    QFETCH(QString, typedDelay);
    QFETCH(int, key);
    QFETCH(int, moves);
    QFETCH(int, delay);
    QFETCH(QString, boxAfter);
    GameFixture f;
    f.ui().MTimer->stop();
    f.ui().PTimer->stop();
    QCOMPARE(QApplication::focusWidget(), f.ui().edtDelay);
    if (!typedDelay.isNull())
        f->edtDelay.SetText(typedDelay.toStdString());
    QSignalSpy boxSawEnter(f.ui().edtDelay, &QLineEdit::returnPressed);
    Recording recording;

    QTest::keyClick(f.ui().windowHandle(), Qt::Key(key));

    QCOMPARE(int(recording.recorder.positions.size()), moves);
    QVERIFY2(recording.recorder.fault.isEmpty(), qPrintable(recording.recorder.fault));
    QCOMPARE(game.counts[3], moves > 0 ? 7 : 0);
    QCOMPARE(game.delayCount, delay);
    QCOMPARE(QString::fromStdString(f->edtDelay.Text()), boxAfter);
    QCOMPARE(boxSawEnter.count(), 0);
}

void SolverTest::keepsTheSky_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("newSky");
    QTest::newRow("7 disks, the start picture") << "7"
                                                << "" << false;
    QTest::newRow("7 disks, Reset and its tick") << "7"
                                                 << "reset tick" << false;
    QTest::newRow("no disks, the start picture") << "0"
                                                 << "" << false;
    QTest::newRow("13 disks, the start picture") << "13"
                                                 << "" << false;
    QTest::newRow("7 disks, Reset before its tick") << "7"
                                                    << "reset" << true;
    QTest::newRow("7 disks, a disk picked") << "7"
                                            << "pick" << true;
    QTest::newRow("7 disks, a disk moved by hand") << "7"
                                                   << "move" << true;
    QTest::newRow("7 disks, solved once already") << "7"
                                                  << "solve" << true;
    QTest::newRow("no disks, a count of 0 set before its tick") << "7"
                                                                << "zero" << true;
}

// A solve draws the scene anew, with a new sky, only when the window does
// not show the start position of the disks in play; otherwise every star
// stays where it was.
void SolverTest::keepsTheSky() {
    QFETCH(QString, count);
    QFETCH(QString, before);
    QFETCH(bool, newSky);
    GameFixture f;
    f.startGame(count.toStdString(), "0");
    const QStringList steps = before.split(' ', Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        if (step == "reset") {
            f->BBResetClick();
        } else if (step == "tick") {
            f->MTimerTimer();
        } else if (step == "pick") {
            f->FormMouseDown(mbLeft, 85, game.stackTop);
        } else if (step == "move") {
            f->FormMouseDown(mbLeft, 85, game.stackTop);
            f->FormMouseDown(mbRight, 255, 0);
        } else if (step == "solve") {
            f->btnAutoClick();
        } else if (step == "zero") {
            f->edtTower.SetText("0");
            f->BBResetClick();
        }
    }
    const std::uint32_t seed = RandomSeed();
    const std::vector<Color> picture = pixelsOf(f->canvas);

    f->btnAutoClick();

    QCOMPARE(RandomSeed() != seed, newSky);
    // Above the highest disk only a new sky changes anything.
    const std::vector<Color> after = pixelsOf(f->canvas);
    const std::size_t skyPixels = static_cast<std::size_t>(f->canvas.Width()) * game.stackTop;
    QCOMPARE(std::equal(after.begin(), after.begin() + skyPixels, picture.begin()), !newSky);
    QCOMPARE(game.counts[3], game.dan);
}

void SolverTest::showsAtTheDisplaysPace_data() {
    QTest::addColumn<int>("dan");
    QTest::addColumn<std::uint32_t>("msPerMove");
    QTest::addColumn<int>("pictures");
    QTest::newRow("7 disks in no time: the first move and the end") << 7 << std::uint32_t{0} << 2;
    QTest::newRow("13 disks in no time: the first move and the end") << 13 << std::uint32_t{0} << 2;
    QTest::newRow("7 disks, a move a millisecond: one picture a frame")
        << 7 << std::uint32_t{1} << 9;
    QTest::newRow("7 disks, moves slower than frames: every move") << 7 << std::uint32_t{20} << 127;
}

// While the solve holds up the event loop the window shows at most one
// picture per display frame (17 ms at 60 Hz), every move when they come
// slower, and what the last moves changed before the handler returns.
void SolverTest::showsAtTheDisplaysPace() {
    QFETCH(int, dan);
    QFETCH(std::uint32_t, msPerMove);
    QFETCH(int, pictures);
    GameFixture f;
    f.startGame(std::to_string(dan), "0");
    QApplication::processEvents();
    f->canvas.SetFrameInterval(17);
    // Time passes only at the end of each move, when it beeps.
    class Clock : public BeepSink {
      public:
        explicit Clock(std::uint32_t step) : step_(step) {}
        void Play(unsigned) override { setTicks(ticks() + step_); }

      private:
        std::uint32_t step_;
    } clock(msPerMove);
    BeepSink* previous = SetBeepSink(&clock);
    PaintCounter paints(f.ui());

    f->btnAutoClick();

    SetBeepSink(previous);
    QCOMPARE(paints.count, pictures);
    QVERIFY(f->canvas.TakeDamage().empty());
    const QString mismatch = notAllOnTowerThree(f->canvas);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

TAVIK_TEST_MAIN(SolverTest)
#include "test_solver.moc"
