// The full redraw: the star field drawn from the process's generator, the
// notched ground and the start position of the disks; and the animation tick
// that draws it only when a set-up asked for it.

#include "game/state.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/test_main.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QTest>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The seed after n draws, stepped here on its own so that a wrong number of
// draws per star shows.
std::uint32_t seedAfter(std::uint32_t seed, int draws) {
    for (int i = 0; i < draws; ++i)
        seed = seed * 134775813u + 1u;
    return seed;
}

int count(const Canvas& canvas, const Box& area, Color colour) {
    int n = 0;
    for (int y = area.y1; y < area.y2; ++y)
        for (int x = area.x1; x < area.x2; ++x)
            n += canvas.Pixel(x, y) == colour;
    return n;
}

void paintWhite(Canvas& canvas) {
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    canvas.SetPenColor(clNavy);
}

} // namespace

class SceneTest : public QObject {
    Q_OBJECT

  private slots:
    void seedIsZeroAtProcessStart();
    void starSequence();
    void picture_data();
    void picture();
    void enlargedWindowIsClearedWhole();
    void tickRedrawsOnlyWhenDue_data();
    void tickRedrawsOnlyWhenDue();
    void shownNavyUntilTheFirstTick();
};

// Every run must show the same first sky, so nothing may seed the generator
// before the first full redraw, the window's creation included.
void SceneTest::seedIsZeroAtProcessStart() {
    QCOMPARE(RandomSeed(), 0u);
    Thanoi window(Window::Make);
    QCOMPARE(RandomSeed(), 0u);
}

void SceneTest::starSequence() {
    GameFixture f(false);
    const Canvas& canvas = f->canvas;
    f->gamen();
    // The first three stars: a pixel, a disc of size 5 (a 3 x 3 inside within
    // a navy outline), a pixel.
    QCOMPARE(canvas.Pixel(0, 9), Color{0xAB4533});
    QCOMPARE(count(canvas, {81, 106, 88, 113}, 0x117914), 9);
    for (int y = 108; y <= 110; ++y)
        for (int x = 83; x <= 85; ++x)
            QCOMPARE(canvas.Pixel(x, y), Color{0x117914});
    for (auto [x, y] : {std::pair{82, 109}, {86, 109}, {84, 107}, {84, 111}})
        QCOMPARE(canvas.Pixel(x, y), clNavy);
    QCOMPARE(canvas.Pixel(30, 85), Color{0x53C55D});
    QCOMPARE(RandomSeed(), seedAfter(0, 7000));

    // The next redraw goes on with the sequence: another sky.
    const std::vector<Color> first = pixelsOf(canvas);
    f->gamen();
    QCOMPARE(RandomSeed(), seedAfter(0, 14000));
    QVERIFY(canvas.Pixel(0, 9) != Color{0xAB4533});
    QVERIFY(pixelsOf(canvas) != first);
}

void SceneTest::picture_data() {
    QTest::addColumn<QString>("diskCount");
    QTest::addColumn<QList<Box>>("disks");
    QTest::addColumn<int>("silverPixels");
    // The top and the bottom disk; the silver count covers every disk's inside.
    QTest::newRow("7 disks") << "7" << QList<Box>{{77, 178, 93, 194}, {29, 274, 141, 290}} << 6076;
    QTest::newRow("13 disks") << "13" << QList<Box>{{79, 82, 91, 98}, {7, 274, 163, 290}} << 14924;
    QTest::newRow("0 disks") << "0" << QList<Box>{} << 0;
}

void SceneTest::picture() {
    QFETCH(QString, diskCount);
    QFETCH(QList<Box>, disks);
    QFETCH(int, silverPixels);
    GameFixture f(false);
    f->edtTower.SetText(diskCount.toStdString());
    f->FormCreate();
    f->gamen();
    const Canvas& canvas = f->canvas;

    for (const Box& b : disks) {
        const QString mismatch = QString::fromStdString(boxMismatch(canvas, b, clSilver));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QVERIFY(canvas.Pixel(b.x1 - 1, b.y1 + 8) != clSilver);
        QVERIFY(canvas.Pixel(b.x2, b.y1 + 8) != clSilver);
    }
    QCOMPARE(count(canvas, {0, 0, 510, 410}, clSilver), silverPixels);

    // The ground: a navy outline round a grey band, with navy notches of
    // radius 20 centred on the base line at x 0, 170, 340 and 510.
    struct Point {
        int x, y;
        Color colour;
    };
    const Point ground[] = {
        {85, 290, clNavy},  {0, 300, clNavy},   {509, 300, clNavy}, {1, 310, clGray},
        {508, 315, clGray}, {85, 291, clGray},  {255, 322, clGray}, {425, 300, clGray},
        {19, 291, clNavy},  {20, 291, clGray},  {149, 291, clGray}, {150, 291, clNavy},
        {189, 291, clNavy}, {190, 291, clGray}, {319, 291, clGray}, {320, 291, clNavy},
        {359, 291, clNavy}, {360, 291, clGray}, {489, 291, clGray}, {490, 291, clNavy},
        {170, 309, clNavy}, {170, 310, clGray}, {340, 309, clNavy}, {340, 310, clGray},
        {0, 309, clNavy},   {170, 280, clNavy}, {340, 275, clNavy}, {505, 285, clNavy},
    };
    for (const Point& p : ground) {
        QVERIFY2(canvas.Pixel(p.x, p.y) == p.colour,
                 qPrintable(QString("at (%1, %2)").arg(p.x).arg(p.y)));
    }
    // No star shows on the ground, whatever reached below the base line.
    const Box band{0, 290, 510, 323};
    QCOMPARE(count(canvas, band, clGray) + count(canvas, band, clNavy), 510 * 33);
}

// Enlarged, the whole client area is cleared, while stars, ground and disks
// keep to the playfield.
void SceneTest::enlargedWindowIsClearedWhole() {
    GameFixture f(false);
    f->SetClientWidth(600);
    f->SetClientHeight(480);
    Canvas& canvas = f->canvas;
    QCOMPARE(canvas.Width(), 600);
    QCOMPARE(canvas.Height(), 480);
    paintWhite(canvas);
    f->gamen();
    QCOMPARE(count(canvas, {0, 0, 600, 480}, clWhite), 0);
    QCOMPARE(count(canvas, {510, 0, 600, 480}, clNavy), 90 * 480);
    QCOMPARE(count(canvas, {0, 352, 510, 480}, clNavy), 510 * 128);
}

void SceneTest::tickRedrawsOnlyWhenDue_data() {
    QTest::addColumn<bool>("due");
    QTest::newRow("due") << true;
    QTest::newRow("not due") << false;
}

// A manual move changes the picture; only a tick with a redraw due paints the
// start position back over it, and that tick withdraws the request.
void SceneTest::tickRedrawsOnlyWhenDue() {
    QFETCH(bool, due);
    GameFixture f(false);
    f->MTimerTimer();
    QVERIFY(!game.redrawDue);
    f->Move(1, 3);
    game.redrawDue = due;
    const std::uint32_t seed = RandomSeed();

    f->MTimerTimer();
    QVERIFY(!game.redrawDue);
    QCOMPARE(RandomSeed(), due ? seedAfter(seed, 7000) : seed);
    // The smallest disk: back on top of tower 1, or still on tower 3.
    QCOMPARE(f->canvas.Pixel(85, 186) == clSilver, due);
    QCOMPARE(f->canvas.Pixel(425, 282) == clSilver, !due);
    QCOMPARE(game.moonStep, 2);
}

// The window shows plain navy from its first paint until the first tick
// draws the scene, which it then shows.
void SceneTest::shownNavyUntilTheFirstTick() {
    GameFixture f;
    const QImage before = f.ui().grab().toImage();
    QCOMPARE(before.pixelColor(250, 300), QColor(0, 0, 128));
    QCOMPARE(before.pixelColor(509, 0), QColor(0, 0, 128));
    f->MTimerTimer();
    const QImage after = f.ui().grab().toImage();
    QCOMPARE(after.pixelColor(250, 300), QColor(128, 128, 128));
    QCOMPARE(after.pixelColor(85, 186), QColor(192, 192, 192));
}

TAVIK_TEST_MAIN(SceneTest)
#include "test_scene.moc"
