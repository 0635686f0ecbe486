// The solver on the desktop: Enter in the delay box where the focus is after
// start, the error box of a delay text that is not an integer, and pictures
// shown at the display's pace while a solve holds up the event loop.

#include "checks/solve_record.h"
#include "game/state.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

namespace {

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

// The fake clock's time passes only at the end of each move, when it beeps.
class MoveClock : public BeepSink {
  public:
    explicit MoveClock(std::uint32_t step) : step_(step) {}
    void Play(unsigned) override { setTicks(ticks() + step_); }

  private:
    std::uint32_t step_;
};

} // namespace

class SolveOnScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void keysInTheDelayBox_data();
    void keysInTheDelayBox();
    void badDelayTextShowsTheBox_data();
    void badDelayTextShowsTheBox();
    void showsAtTheDisplaysPace_data();
    void showsAtTheDisplaysPace();
};

void SolveOnScreenTest::keysInTheDelayBox_data() {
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
void SolveOnScreenTest::keysInTheDelayBox() {
    QFETCH(QString, typedDelay);
    QFETCH(int, key);
    QFETCH(int, moves);
    QFETCH(int, delay);
    QFETCH(QString, boxAfter);
    GameFixture f;
    f.control<QTimer>("MTimer")->stop();
    f.control<QTimer>("PTimer")->stop();
    QCOMPARE(QApplication::focusWidget(), f.control<QLineEdit>("edtDelay"));
    if (!typedDelay.isNull())
        f->edtDelay.SetText(typedDelay.toStdString());
    QSignalSpy boxSawEnter(f.control<QLineEdit>("edtDelay"), &QLineEdit::returnPressed);
    Recording recording;

    QTest::keyClick(f.desktopWindow().windowHandle(), Qt::Key(key));

    QCOMPARE(int(recording.recorder.positions.size()), moves);
    QVERIFY2(recording.recorder.fault.empty(), recording.recorder.fault.c_str());
    QCOMPARE(game.counts[3], moves > 0 ? 7 : 0);
    QCOMPARE(game.delayCount, delay);
    QCOMPARE(QString::fromStdString(f->edtDelay.Text()), boxAfter);
    QCOMPARE(boxSawEnter.count(), 0);
}

void SolveOnScreenTest::badDelayTextShowsTheBox_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("自動") << false;
    QTest::newRow("Enter") << true;
}

// The desktop's error box, titled and marked as an error, with the rejected
// text; the solve does not start.
void SolveOnScreenTest::badDelayTextShowsTheBox() {
    QFETCH(bool, byEnter);
    GameFixture f;
    f.startGame("7");
    f->edtDelay.SetText("fast");
    const GameState before = game;

    const ErrorBox box = catchErrorBox([&] {
        if (byEnter)
            QTest::keyClick(f.control<QLineEdit>("edtDelay"), Qt::Key_Return);
        else
            QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
    });

    QVERIFY(box.shown);
    QCOMPARE(box.title, QString("tavik"));
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.text, QString("'fast' は整数ではありません."));
    QVERIFY(game == before);
    QVERIFY(f.beeps.kinds.empty());
}

void SolveOnScreenTest::showsAtTheDisplaysPace_data() {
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
void SolveOnScreenTest::showsAtTheDisplaysPace() {
    QFETCH(int, dan);
    QFETCH(std::uint32_t, msPerMove);
    QFETCH(int, pictures);
    GameFixture f;
    f.startGame(std::to_string(dan), "0");
    QApplication::processEvents();
    f->canvas.SetFrameInterval(17);
    MoveClock clock(msPerMove);
    BeepSink* previous = SetBeepSink(&clock);
    PaintCounter paints(f.desktopWindow());

    f->btnAutoClick();

    SetBeepSink(previous);
    QCOMPARE(paints.count, pictures);
    QVERIFY(f->canvas.TakeDamage().empty());
    const std::string mismatch = notAllOnTowerThree(f->canvas);
    QVERIFY2(mismatch.empty(), mismatch.c_str());
}

TAVIK_TEST_MAIN(SolveOnScreenTest)
#include "test_solve_on_screen.moc"
