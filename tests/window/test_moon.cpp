// The moon: its place along the arc tick by tick, the navy disc over its last
// place, the start over at the left edge, and its order after a full redraw.

#include "game/state.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/test_main.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <vector>

namespace {

QString at(int x, int y) {
    return QString("(%1, %2)").arg(x).arg(y);
}

// The crescent drawn in the 32 x 32 box at (x, y): lit up to the navy
// outline on the right, bitten in navy on the left. Checked on the box's
// right and bottom edges, so that it holds also when the top lies above the
// window. Empty when it matches, otherwise what does not.
QString crescentMismatch(const Canvas& canvas, int x, int y) {
    enum Want { yellow, navy, notYellow };
    struct Point {
        int x, y;
        Want want;
    };
    const Point points[] = {
        {x + 30, y + 16, yellow}, {x + 20, y + 16, yellow},    {x + 16, y + 30, yellow},
        {x + 31, y + 16, navy},   {x + 16, y + 31, navy},      {x + 8, y + 16, navy},
        {x + 2, y + 16, navy},    {x + 32, y + 16, notYellow},
    };
    for (const Point& p : points) {
        const Color c = canvas.Pixel(p.x, p.y);
        const bool ok = p.want == yellow ? c == clYellow
                        : p.want == navy ? c == clNavy
                                         : c != clYellow;
        if (!ok)
            return at(p.x, p.y) + QString(" is %1").arg(c, 6, 16);
    }
    return {};
}

// A navy disc in the 32 x 32 box at (x, y) over white.
QString navyDiscMismatch(const Canvas& canvas, int x, int y) {
    struct Point {
        int x, y;
        Color colour;
    };
    const Point points[] = {
        {x + 16, y + 16, clNavy},  {x, y + 16, clNavy},      {x + 31, y + 16, clNavy},
        {x + 16, y, clNavy},       {x + 16, y + 31, clNavy}, {x + 32, y + 16, clWhite},
        {x + 16, y + 32, clWhite}, {x + 1, y + 1, clWhite},
    };
    for (const Point& p : points)
        if (canvas.Pixel(p.x, p.y) != p.colour)
            return at(p.x, p.y) + QString(" is %1").arg(canvas.Pixel(p.x, p.y), 6, 16);
    return {};
}

// A white underlay shows where navy is painted.
void paintWhite(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(x1, y1, x2, y2);
    canvas.SetPenColor(clNavy);
}

// Yellow pixels outside the moon's box at (x, y).
int yellowOutside(const Canvas& canvas, int x, int y) {
    int n = 0;
    for (int py = 0; py < canvas.Height(); ++py)
        for (int px = 0; px < canvas.Width(); ++px)
            if (px < x || px >= x + 32 || py < y || py >= y + 32)
                n += canvas.Pixel(px, py) == clYellow;
    return n;
}

// Ticks until the moon has been drawn at the right edge of the playfield.
void tickToEdge(Thanoi& w) {
    for (int i = 0; i < 1000; ++i) {
        w.MTimerTimer();
        if (game.moonX >= game.moonLimit)
            return;
    }
    QFAIL("the moon never reached the right edge");
}

void setUp(GameFixture& f, const QString& diskCount) {
    f->edtTower.SetText(diskCount.toStdString());
    f->FormCreate();
}

} // namespace

class MoonTest : public QObject {
    Q_OBJECT

  private slots:
    void path_data();
    void path();
    void firstStepPaintsOldPlace_data();
    void firstStepPaintsOldPlace();
    void wrap_data();
    void wrap();
    void fullRedrawComesFirst();
};

void MoonTest::path_data() {
    QTest::addColumn<QString>("diskCount");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("step 1") << "7" << 1 << 11 << 101;
    QTest::newRow("step 186, the top") << "7" << 186 << 196 << 32;
    QTest::newRow("step 400, back at the middle") << "7" << 400 << 410 << 102;
    QTest::newRow("step 500, the last") << "7" << 500 << 510 << 151;
    QTest::newRow("more than 7 disks, the top above the edge") << "8" << 186 << 196 << -2;
}

// Ticks from a set-up; the window is widened so that the moon at x 510 shows.
void MoonTest::path() {
    QFETCH(QString, diskCount);
    QFETCH(int, ticks);
    QFETCH(int, x);
    QFETCH(int, y);
    GameFixture f(false);
    setUp(f, diskCount);
    f->SetClientWidth(560);
    for (int i = 0; i < ticks; ++i)
        f->MTimerTimer();
    QCOMPARE(game.moonStep, ticks);
    QCOMPARE(game.moonX, x);
    QCOMPARE(game.moonY, y);
    QCOMPARE(game.moonPrevX, x);
    QCOMPARE(game.moonPrevY, y);
    const QString mismatch = crescentMismatch(f->canvas, x, y);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Every earlier place is painted over.
    QCOMPARE(yellowOutside(f->canvas, x, y), 0);
}

void MoonTest::firstStepPaintsOldPlace_data() {
    QTest::addColumn<int>("oldY");
    QTest::newRow("at process start") << 0;
    QTest::newRow("after the first pass") << 151;
    QTest::newRow("after a later pass") << 155;
}

// A set-up puts the moon back at x 10 but keeps the height where it was last
// drawn, so the first step paints navy at (10, that height).
void MoonTest::firstStepPaintsOldPlace() {
    QFETCH(int, oldY);
    GameFixture f(false);
    game.moonPrevY = oldY;
    setUp(f, "7");
    QCOMPARE(game.moonPrevY, oldY);
    game.redrawDue = false;
    paintWhite(f->canvas, 0, 0, 60, 200);
    f->MTimerTimer();
    const QString old = navyDiscMismatch(f->canvas, 10, oldY);
    QVERIFY2(old.isEmpty(), qPrintable(old));
    const QString moon = crescentMismatch(f->canvas, 11, 101);
    QVERIFY2(moon.isEmpty(), qPrintable(moon));
}

void MoonTest::wrap_data() {
    QTest::addColumn<QString>("diskCount");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("lastStep");
    QTest::addColumn<int>("lastY");
    QTest::addColumn<int>("firstY");
    QTest::newRow("7 disks, first pass") << "7" << 1 << 500 << 151 << 101;
    QTest::newRow("7 disks, later pass") << "7" << 2 << 510 << 155 << 101;
    QTest::newRow("13 disks, first pass") << "13" << 1 << 500 << 117 << 67;
    QTest::newRow("13 disks, later pass") << "13" << 2 << 510 << 121 << 67;
}

// The tick after the moon reached x 510 draws nothing and starts over; the
// next one paints navy at x 0 and the last height, and draws the moon at x 1.
void MoonTest::wrap() {
    QFETCH(QString, diskCount);
    QFETCH(int, passes);
    QFETCH(int, lastStep);
    QFETCH(int, lastY);
    QFETCH(int, firstY);
    GameFixture f(false);
    setUp(f, diskCount);
    for (int pass = 0; pass < passes; ++pass)
        tickToEdge(f.win());
    QCOMPARE(game.moonX, 510);
    QCOMPARE(game.moonStep, lastStep);
    QCOMPARE(game.moonPrevY, lastY);

    const std::vector<Color> before = pixelsOf(f->canvas);
    f->MTimerTimer();
    QVERIFY(pixelsOf(f->canvas) == before);
    QCOMPARE(game.moonX, 0);
    QCOMPARE(game.moonPrevX, 0);
    QCOMPARE(game.moonStep, 0);
    QCOMPARE(game.moonPrevY, lastY);

    paintWhite(f->canvas, 0, 0, 60, 200);
    f->MTimerTimer();
    QCOMPARE(game.moonX, 1);
    QCOMPARE(game.moonStep, 1);
    const QString old = navyDiscMismatch(f->canvas, 0, lastY);
    QVERIFY2(old.isEmpty(), qPrintable(old));
    const QString moon = crescentMismatch(f->canvas, 1, firstY);
    QVERIFY2(moon.isEmpty(), qPrintable(moon));
}

// After a Reset mid-pass the tick redraws first and then draws the moon: the
// new moon stands on the fresh sky and the old one is gone.
void MoonTest::fullRedrawComesFirst() {
    GameFixture f(false);
    for (int i = 0; i < 100; ++i)
        f->MTimerTimer();
    QCOMPARE(game.moonX, 110);
    setUp(f, "7");
    f->MTimerTimer();
    QVERIFY(!game.redrawDue);
    const QString moon = crescentMismatch(f->canvas, 11, 101);
    QVERIFY2(moon.isEmpty(), qPrintable(moon));
    QCOMPARE(yellowOutside(f->canvas, 11, 101), 0);
}

TAVIK_TEST_MAIN(MoonTest)
#include "test_moon.moc"
