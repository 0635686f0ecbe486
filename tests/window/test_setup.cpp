// The set-up: the values it gives the game for each disk count, and a text
// that is not an integer leaving everything as it was.

#include "game/state.h"
#include "shell/spin_button.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/test_main.h"

#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class SetupTest : public QObject {
    Q_OBJECT

  private slots:
    void values_data();
    void values();
    void restartsClockAndMoon();
    void keepsTimerRhythm();
    void badTextChangesNothing_data();
    void badTextChangesNothing();
};

void SetupTest::values_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("dan");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("diskUnit");
    QTest::addColumn<int>("moonDiv");
    QTest::addColumn<int>("stackTop");
    QTest::newRow("7, the start value") << "7" << 7 << "7" << 8 << 4 << 178;
    QTest::newRow("8") << "8" << 8 << "8" << 6 << 6 << 162;
    QTest::newRow("13") << "13" << 13 << "13" << 6 << 6 << 82;
    QTest::newRow("0") << "0" << 0 << "0" << 8 << 4 << 290;
    QTest::newRow("20 is clamped") << "20" << 13 << "13" << 6 << 6 << 82;
}

void SetupTest::values() {
    QFETCH(QString, count);
    QFETCH(int, dan);
    QFETCH(QString, boxAfter);
    QFETCH(int, diskUnit);
    QFETCH(int, moonDiv);
    QFETCH(int, stackTop);
    GameFixture f(false);
    f->edtTower.SetText(count.toStdString());
    f->edtDelay.SetText("250");
    f->FormCreate();

    QCOMPARE(game.dan, dan);
    QCOMPARE(QString::fromStdString(f->edtTower.Text()), boxAfter);
    QCOMPARE(game.diskUnit, diskUnit);
    QCOMPARE(game.moonDiv, moonDiv);
    QCOMPARE(game.stackTop, stackTop);
    QCOMPARE(game.colWidth, 170);
    QCOMPARE(game.delayCount, 250);
    QVERIFY(game.readyToPick);
    QVERIFY(game.redrawDue);
    QCOMPARE(game.moonColor, clYellow);
    QCOMPARE(f->canvas.PenColor(), clNavy);

    // All disks on tower 1, smallest on top; towers 2 and 3 empty with the
    // base line as their top.
    QCOMPARE(game.tops[1].size, 1);
    QCOMPARE(game.tops[1].y, stackTop);
    for (int t : {2, 3}) {
        QCOMPARE(game.tops[t].size, dan + 1);
        QCOMPARE(game.tops[t].y, 290);
        QCOMPARE(game.counts[t], 0);
        QCOMPARE(game.stacks[0][t], dan + 1);
    }
    QCOMPARE(game.counts[1], dan);
    for (int level = 0; level <= dan; ++level)
        QCOMPARE(game.stacks[level][1], dan - level + 1);
}

void SetupTest::restartsClockAndMoon() {
    GameFixture f(false, 5000);
    game.hours = 3;
    game.minutes = 4;
    game.seconds = 5;
    game.moonX = game.moonPrevX = 300;
    game.moonStep = 290;
    game.moonPrevY = 77;
    game.readyToPick = false;
    setTicks(123456);
    f->FormCreate();
    QCOMPARE(game.hours, 0);
    QCOMPARE(game.minutes, 0);
    QCOMPARE(game.seconds, 0);
    QCOMPARE(game.startTick, 123456u);
    QCOMPARE(game.moonX, 10);
    QCOMPARE(game.moonPrevX, 10);
    QCOMPARE(game.moonStep, 0);
    QCOMPARE(game.moonPrevY, 77);
    QCOMPARE(game.moonLimit, 510);
    QCOMPARE(game.moonSize, 32);
    QVERIFY(game.readyToPick);
}

// The set-up states both intervals again; a running timer must not be
// restarted by that, or a Reset would shift the clock's rhythm.
void SetupTest::keepsTimerRhythm() {
    GameFixture f;
    const int mtimer = f.ui().MTimer->timerId();
    const int ptimer = f.ui().PTimer->timerId();
    QVERIFY(f.ui().MTimer->isActive());
    QVERIFY(f.ui().PTimer->isActive());
    f->FormCreate();
    QCOMPARE(f.ui().MTimer->timerId(), mtimer);
    QCOMPARE(f.ui().PTimer->timerId(), ptimer);
    QCOMPARE(f.ui().MTimer->interval(), 1000);
    QCOMPARE(f.ui().PTimer->interval(), 1000);
}

void SetupTest::badTextChangesNothing_data() {
    QTest::addColumn<bool>("inTowerBox");
    QTest::addColumn<QString>("text");
    QTest::newRow("disk count empty") << true << "";
    QTest::newRow("disk count letter") << true << "a";
    QTest::newRow("delay letters") << false << "fast";
    QTest::newRow("delay empty") << false << "";
}

// With 13 disks, a disk held and the window moved, a bad text in either box
// must leave the game, the window and the picture exactly as they were.
void SetupTest::badTextChangesNothing() {
    QFETCH(bool, inTowerBox);
    QFETCH(QString, text);
    GameFixture f;
    // Only the test's own steps may change the game while the box is open.
    f.ui().MTimer->stop();
    f.ui().PTimer->stop();
    f->edtTower.SetText("13");
    f->FormCreate();
    f->MTimerTimer();
    f->FormMouseDown(mbLeft, 85, game.stackTop);
    QVERIFY(!game.readyToPick);
    f.ui().move(200, 150);
    f.ui().resize(600, 450);
    QTest::qWait(20);
    const GameState before = game;
    const QPoint place = f.ui().pos();
    const QSize size = f.ui().size();
    const QRect panel = f.ui().pnlMain->geometry();
    const std::vector<Color> picture = pixelsOf(f->canvas);

    (inTowerBox ? f->edtTower : f->edtDelay).SetText(text.toStdString());
    const ErrorBox box = catchErrorBox([&] { QTest::mouseClick(f.ui().BBReset, Qt::LeftButton); });
    QVERIFY(box.shown);
    QCOMPARE(box.title, QString("tavik"));
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.buttons, int(QMessageBox::Ok));
    QCOMPARE(box.text, QString("'%1' は整数ではありません.").arg(text));

    QVERIFY(game == before);
    QCOMPARE(f.ui().pos(), place);
    QCOMPARE(f.ui().size(), size);
    QCOMPARE(f.ui().pnlMain->geometry(), panel);
    QVERIFY(pixelsOf(f->canvas) == picture);
}

TAVIK_TEST_MAIN(SetupTest)
#include "test_setup.moc"
