// Move: the towers' stacks and tops after one move, the two rectangles it
// paints and its beep; putting a disk back on its own tower; and a move from
// an empty tower, which must leave everything alone.

#include "game/state.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/test_main.h"
#include "checks/tower_check.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <vector>

namespace {

// The first pixel outside the given boxes that differs from before.
QString changedOutside(const Canvas& canvas, const std::vector<Color>& before,
                       const std::vector<Box>& boxes) {
    std::size_t i = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x, ++i) {
            bool inBox = false;
            for (const Box& b : boxes)
                inBox = inBox || b.contains(x, y);
            if (!inBox && canvas.Pixel(x, y) != before[i])
                return QString("(%1, %2) changed").arg(x).arg(y);
        }
    return {};
}

// A fresh game with the given disk count and its start picture drawn.
void startPicture(GameFixture& f, const char* count) {
    f->edtTower.SetText(count);
    f->FormCreate();
    f->MTimerTimer();
}

} // namespace

Q_DECLARE_METATYPE(TowerTop)

class MovesTest : public QObject {
    Q_OBJECT

  private slots:
    void fromStart_data();
    void fromStart();
    void backOnItsOwnTower_data();
    void backOnItsOwnTower();
    void fromEmptyTowerDoesNothing_data();
    void fromEmptyTowerDoesNothing();
};

void MovesTest::fromStart_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("to");
    QTest::addColumn<TowerTop>("fromTop");
    QTest::addColumn<TowerTop>("toTop");
    QTest::addColumn<Box>("oldSlot");
    QTest::addColumn<Box>("newSlot");
    QTest::newRow("7 disks to tower 3") << "7" << 3 << TowerTop{2, 194} << TowerTop{1, 274}
                                        << Box{77, 178, 93, 194} << Box{417, 274, 433, 290};
    QTest::newRow("7 disks to tower 2") << "7" << 2 << TowerTop{2, 194} << TowerTop{1, 274}
                                        << Box{77, 178, 93, 194} << Box{247, 274, 263, 290};
    QTest::newRow("13 disks to tower 3") << "13" << 3 << TowerTop{2, 98} << TowerTop{1, 274}
                                         << Box{79, 82, 91, 98} << Box{419, 274, 431, 290};
    QTest::newRow("1 disk, its tower left empty")
        << "1" << 3 << TowerTop{2, 290} << TowerTop{1, 274} << Box{77, 274, 93, 290}
        << Box{417, 274, 433, 290};
}

// The top disk goes from tower 1 to the base of an empty tower: its old slot
// is painted navy, stars and all, it is drawn silver in its new one, nothing
// else of the picture changes, and the exclamation sounds once.
void MovesTest::fromStart() {
    QFETCH(QString, count);
    QFETCH(int, to);
    QFETCH(TowerTop, fromTop);
    QFETCH(TowerTop, toTop);
    QFETCH(Box, oldSlot);
    QFETCH(Box, newSlot);
    GameFixture f(false);
    startPicture(f, qPrintable(count));
    const int dan = game.dan;
    const int other = 5 - to;
    const std::vector<Color> before = pixelsOf(f->canvas);
    f.beeps.kinds.clear();

    f->Move(1, to);

    QCOMPARE(game.tops[1].size, fromTop.size);
    QCOMPARE(game.tops[1].y, fromTop.y);
    QCOMPARE(game.tops[to].size, toTop.size);
    QCOMPARE(game.tops[to].y, toTop.y);
    QCOMPARE(game.tops[other].size, dan + 1);
    QCOMPARE(game.tops[other].y, 290);
    QCOMPARE(game.counts[1], dan - 1);
    QCOMPARE(game.counts[to], 1);
    QCOMPARE(game.counts[other], 0);
    QCOMPARE(game.stacks[1][to], 1);
    QCOMPARE(game.curDisk, 1);
    QCOMPARE(f.beeps.kinds.size(), 1u);
    QCOMPARE(f.beeps.kinds[0], MB_ICONEXCLAMATION);

    QString mismatch = QString::fromStdString(boxMismatch(f->canvas, oldSlot, clNavy));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = QString::fromStdString(boxMismatch(f->canvas, newSlot, clSilver));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = changedOutside(f->canvas, before, {oldSlot, newSlot});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(f->canvas.PenColor(), clNavy);
}

void MovesTest::backOnItsOwnTower_data() {
    QTest::addColumn<int>("tower");
    QTest::addColumn<Box>("slot");
    QTest::newRow("tower 1, the start position") << 1 << Box{77, 178, 93, 194};
    QTest::newRow("tower 3, the smallest disk alone") << 3 << Box{417, 274, 433, 290};
}

// A held (red) disk put back on its own column: a pick, then the asterisk and
// the exclamation of Move(t, t); the towers and the picture are as they were
// before the pick.
void MovesTest::backOnItsOwnTower() {
    QFETCH(int, tower);
    QFETCH(Box, slot);
    GameFixture f(false);
    startPicture(f, "7");
    if (tower != 1)
        f->Move(1, tower);
    const GameState start = game;
    const std::vector<Color> before = pixelsOf(f->canvas);
    f.beeps.kinds.clear();
    const int x = slot.x1 + 3;

    f->FormMouseDown(mbLeft, x, slot.y1);
    QVERIFY(!game.readyToPick);
    QString mismatch = QString::fromStdString(boxMismatch(f->canvas, slot, clRed));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    f->FormMouseDown(mbRight, x, 20);
    QVERIFY(game.readyToPick);
    QVERIFY(f.beeps.kinds ==
            (std::vector<unsigned>{MB_ICONASTERISK, MB_ICONASTERISK, MB_ICONEXCLAMATION}));
    QVERIFY(sameTowers(game, start));
    QCOMPARE(game.curDisk, 1);
    QVERIFY(pixelsOf(f->canvas) == before);
}

void MovesTest::fromEmptyTowerDoesNothing_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("2 to 1") << 2 << 1;
    QTest::newRow("3 to 2") << 3 << 2;
    QTest::newRow("3 to itself") << 3 << 3;
}

// An empty tower's floor is never popped: the call changes no tower, draws
// nothing and is silent.
void MovesTest::fromEmptyTowerDoesNothing() {
    QFETCH(int, from);
    QFETCH(int, to);
    GameFixture f(false);
    startPicture(f, "7");
    f->Move(1, 1);
    const GameState start = game;
    const std::vector<Color> before = pixelsOf(f->canvas);
    f.beeps.kinds.clear();

    f->Move(from, to);

    QVERIFY(sameTowers(game, start));
    QCOMPARE(game.curDisk, 1);
    QVERIFY(pixelsOf(f->canvas) == before);
    QVERIFY(f.beeps.kinds.empty());
}

TAVIK_TEST_MAIN(MovesTest)
#include "test_moves.moc"
