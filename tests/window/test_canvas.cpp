// The canvas's pixel rules: which pixels a rectangle, an ellipse and a
// pixel cover and in which colour, clipping, growing, and what it reports
// as changed.

#include "core/canvas.h"
#include "core/platform.h"
#include "support/test_main.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>

namespace {

std::uint32_t fakeNow = 0;
std::uint32_t readClock() {
    return fakeNow;
}

constexpr Color pen = 0x0000FF;   // red
constexpr Color brush = 0x00FF00; // lime
constexpr Color ground = 0x123456;

// A canvas, 40 x 30 unless asked otherwise, cleared to one colour, with the
// test's pen and brush.
Canvas freshCanvas(int width = 40, int height = 30) {
    Canvas c;
    c.Resize(width, height);
    c.SetPenColor(ground);
    c.SetBrushColor(ground);
    c.Rectangle(0, 0, width, height);
    c.SetPenColor(pen);
    c.SetBrushColor(brush);
    c.TakeDamage();
    return c;
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void rectangle_data();
    void rectangle();
    void ellipseIsInscribedAndOutlined_data();
    void ellipseIsInscribedAndOutlined();
    void smallDiscs();
    void pixelsAndColours();
    void growingKeepsThePicture();
    void blankUntilTheFirstDrawing_data();
    void blankUntilTheFirstDrawing();
    void damageAndFlush();
    void flushAtTheDisplaysPace_data();
    void flushAtTheDisplaysPace();
};

void CanvasTest::rectangle_data() {
    QTest::addColumn<QRect>("box"); // x1, y1, x2, y2 as left, top, right+1, bottom+1
    QTest::newRow("ordinary") << QRect(QPoint(3, 4), QPoint(12, 10));
    QTest::newRow("one pixel") << QRect(QPoint(5, 5), QPoint(5, 5));
    QTest::newRow("one wide") << QRect(QPoint(5, 2), QPoint(5, 20));
    QTest::newRow("two high") << QRect(QPoint(1, 7), QPoint(30, 8));
    QTest::newRow("over the left and top edges") << QRect(QPoint(-5, -3), QPoint(6, 4));
    QTest::newRow("over the right and bottom edges") << QRect(QPoint(35, 25), QPoint(49, 39));
    QTest::newRow("all outside") << QRect(QPoint(50, 50), QPoint(60, 60));
}

// Border pixels in the pen colour, the inside in the brush colour, nothing
// outside the box; x2 and y2 exclusive.
void CanvasTest::rectangle() {
    QFETCH(QRect, box);
    Canvas c = freshCanvas();
    const int x1 = box.left(), y1 = box.top(), x2 = box.right() + 1, y2 = box.bottom() + 1;
    c.Rectangle(x1, y1, x2, y2);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inBox = x >= x1 && x < x2 && y >= y1 && y < y2;
            const bool border = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
            const Color expected = !inBox ? ground : border ? pen : brush;
            QCOMPARE(c.Pixel(x, y), expected);
        }
    }
}

void CanvasTest::ellipseIsInscribedAndOutlined_data() {
    QTest::addColumn<QRect>("box");
    QTest::newRow("moon, 32 across") << QRect(4, -2, 32, 32);
    QTest::newRow("odd, 11 x 7") << QRect(10, 10, 11, 7);
    QTest::newRow("wide, 30 x 6") << QRect(5, 20, 30, 6);
    QTest::newRow("clipped at the left") << QRect(-16, 5, 32, 20);
}

// Everything drawn lies in the box; it is symmetric, touches the middle of
// every side, covers about pi/4 of the box, and its outline is pen-coloured
// and closed around the brush-coloured inside.
void CanvasTest::ellipseIsInscribedAndOutlined() {
    QFETCH(QRect, box);
    Canvas big = freshCanvas(200, 200);
    const int ox = 50, oy = 50; // draw away from the edges, then compare
    const QRect b = box.translated(ox, oy);
    big.Ellipse(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    int covered = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color p = big.Pixel(x, y);
            if (!b.contains(x, y)) {
                QCOMPARE(p, ground);
                continue;
            }
            const int mx = b.left() + b.right() - x, my = b.top() + b.bottom() - y;
            QCOMPARE(big.Pixel(mx, y), p);
            QCOMPARE(big.Pixel(x, my), p);
            if (p == ground)
                continue;
            ++covered;
            if (p == brush) {
                // Inside pixels have drawn neighbours all round.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    QVERIFY(big.Pixel(x + dx, y + dy) != ground);
            } else {
                QCOMPARE(p, pen);
            }
        }
    }
    const int cx = b.left() + b.width() / 2, cy = b.top() + b.height() / 2;
    QCOMPARE(big.Pixel(cx, b.top()), pen);
    QCOMPARE(big.Pixel(cx, b.bottom()), pen);
    QCOMPARE(big.Pixel(b.left(), cy), pen);
    QCOMPARE(big.Pixel(b.right(), cy), pen);
    QCOMPARE(big.Pixel(cx, cy), brush);
    const double area = 3.14159265 * b.width() * b.height() / 4;
    QVERIFY2(covered > area * 0.9 && covered < area * 1.1, qPrintable(QString::number(covered)));

    // Clipping at the picture's edge draws the visible part only.
    Canvas c = freshCanvas();
    c.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            QCOMPARE(c.Pixel(x, y), big.Pixel(x + ox, y + oy));
}

// The stars' discs, 0 to 5 pixels across: an empty box draws nothing, a
// tiny one is all outline, a 5 x 5 one has a 3 x 3 inside.
void CanvasTest::smallDiscs() {
    Canvas c = freshCanvas();
    c.Ellipse(10, 10, 10, 10);
    c.Ellipse(12, 12, 11, 15);
    QCOMPARE(c.Pixel(10, 10), ground);
    QCOMPARE(c.Pixel(11, 12), ground);
    c.Ellipse(2, 2, 3, 3);
    QCOMPARE(c.Pixel(2, 2), pen);
    QCOMPARE(c.Pixel(3, 2), ground);
    c.Ellipse(20, 20, 25, 25);
    for (int y = 21; y <= 23; ++y)
        for (int x = 21; x <= 23; ++x)
            QCOMPARE(c.Pixel(x, y), brush);
    QCOMPARE(c.Pixel(22, 20), pen);
    QCOMPARE(c.Pixel(20, 22), pen);
    QCOMPARE(c.Pixel(20, 20), ground);
    QCOMPARE(c.Pixel(24, 24), ground);
}

void CanvasTest::pixelsAndColours() {
    Canvas c = freshCanvas();
    c.SetPixel(0, 9, 0xAB4533);
    QCOMPARE(c.Pixel(0, 9), Color(0xAB4533));
    // Stored for the screen as 0xFFRRGGBB: red 0x33, green 0x45, blue 0xAB.
    QCOMPARE(c.Bits()[9 * 40], 0xFF3345ABu);
    c.SetPixel(-1, 0, pen);
    c.SetPixel(40, 0, pen);
    c.SetPixel(0, 30, pen);
    c.SetPixel(0, -1, pen);
    QCOMPARE(c.Pixel(39, 0), ground);
    QCOMPARE(c.Pixel(0, 29), ground);
    QCOMPARE(c.Pixel(0, 0), ground);
}

void CanvasTest::growingKeepsThePicture() {
    Canvas c = freshCanvas();
    c.SetPixel(39, 29, pen);
    c.Resize(60, 50);
    QCOMPARE(c.Width(), 60);
    QCOMPARE(c.Height(), 50);
    QCOMPARE(c.Pixel(39, 29), pen);
    QCOMPARE(c.Pixel(0, 0), ground);
    QCOMPARE(c.Pixel(40, 0), Color(0x800000));
    QCOMPARE(c.Pixel(59, 49), Color(0x800000));
    c.Resize(20, 10);
    QCOMPARE(c.Pixel(19, 9), ground);
}

void CanvasTest::blankUntilTheFirstDrawing_data() {
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QSize>("resizedTo");
    QTest::newRow("a pixel, grown") << "pixel" << QSize(60, 50);
    QTest::newRow("a rectangle, shrunk") << "rectangle" << QSize(20, 10);
    QTest::newRow("an ellipse, same size") << "ellipse" << QSize(40, 30);
}

// A new canvas is navy, through any resizing, until the first drawing; then
// it has the drawing on navy at its last size.
void CanvasTest::blankUntilTheFirstDrawing() {
    QFETCH(QString, drawing);
    QFETCH(QSize, resizedTo);
    Canvas c;
    c.Resize(40, 30);
    c.Resize(resizedTo.width(), resizedTo.height());
    const int w = resizedTo.width();
    const int h = resizedTo.height();
    QVERIFY(c.Blank());
    QCOMPARE(c.Pixel(w - 1, h - 1), clNavy);
    c.SetPenColor(pen);
    c.SetBrushColor(pen);
    if (drawing == "pixel")
        c.SetPixel(w - 1, h - 1, pen);
    else if (drawing == "rectangle")
        c.Rectangle(w - 1, h - 1, w + 5, h + 5);
    else
        c.Ellipse(w - 1, h - 1, w, h);
    QVERIFY(!c.Blank());
    QCOMPARE(c.Width(), w);
    QCOMPARE(c.Height(), h);
    QCOMPARE(c.Pixel(w - 1, h - 1), pen);
    QCOMPARE(c.Bits()[static_cast<std::size_t>(w) * h - 1], 0xFFFF0000u);
    QCOMPARE(c.Pixel(0, 0), clNavy);
    QCOMPARE(c.Pixel(w - 2, h - 1), clNavy);
}

// The window learns once that something changed, and then takes the union
// of all that changed; Flush asks it to show that at once.
void CanvasTest::damageAndFlush() {
    Canvas c = freshCanvas();
    int told = 0, flushed = 0;
    c.SetListeners([&] { ++told; }, [&] { ++flushed; });
    c.SetPixel(5, 6, pen);
    c.Rectangle(20, 2, 25, 4);
    c.Ellipse(-3, 25, 3, 31);
    c.Rectangle(50, 50, 60, 60);
    QCOMPARE(told, 1);
    const Canvas::Box box = c.TakeDamage();
    QCOMPARE(box.x1, 0);
    QCOMPARE(box.y1, 2);
    QCOMPARE(box.x2, 25);
    QCOMPARE(box.y2, 30);
    QVERIFY(c.TakeDamage().empty());
    c.SetPixel(1, 1, pen);
    QCOMPARE(told, 2);
    c.Flush();
    QCOMPARE(flushed, 1);
}

void CanvasTest::flushAtTheDisplaysPace_data() {
    QTest::addColumn<std::uint32_t>("start");
    QTest::addColumn<int>("interval");
    // "draw" changes a pixel, "flush" and "all" call Flush and FlushAll,
    // "+n" lets n milliseconds pass.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("allShown");
    const QStringList move{"draw", "flush"};
    QTest::newRow("changes faster than frames show once a frame")
        << 5000u << 17
        << move + QStringList{"+5"} + move + QStringList{"+5"} + move + QStringList{"+7"} + move
        << 2 << true;
    QTest::newRow("changes slower than frames all show")
        << 5000u << 17 << move + QStringList{"+20"} + move + QStringList{"+20"} + move << 3 << true;
    QTest::newRow("a change held back waits for a later flush")
        << 5000u << 17 << move + QStringList{"+1"} + move + QStringList{"+16", "flush"} << 2
        << true;
    QTest::newRow("a change held back is shown by FlushAll")
        << 5000u << 17 << move + QStringList{"+1"} + move + QStringList{"all"} << 2 << true;
    QTest::newRow("until a frame has passed the change stays unshown")
        << 5000u << 17 << move + QStringList{"+16"} + move << 1 << false;
    QTest::newRow("a flush with nothing changed takes no frame")
        << 5000u << 17 << QStringList{"flush", "all", "+1"} + move << 1 << true;
    QTest::newRow("a 120 Hz screen") << 5000u << 9 << move + QStringList{"+9"} + move << 2 << true;
    QTest::newRow("the tick count wraps between two frames")
        << 0xFFFFFFF8u << 17 << move + QStringList{"+17"} + move << 2 << true;
    QTest::newRow("the tick count wraps within a frame")
        << 0xFFFFFFF8u << 17 << move + QStringList{"+10"} + move << 1 << false;
}

// A handler that holds up the event loop flushes after every change; the
// canvas shows at most one picture per display frame, and what it held back
// is shown by the next flush a frame later or by FlushAll.
void CanvasTest::flushAtTheDisplaysPace() {
    QFETCH(std::uint32_t, start);
    QFETCH(int, interval);
    QFETCH(QStringList, steps);
    QFETCH(int, shown);
    QFETCH(bool, allShown);
    fakeNow = start;
    SetTickSource(readClock);
    Canvas c = freshCanvas();
    c.SetFrameInterval(static_cast<std::uint32_t>(interval));
    int flushed = 0;
    c.SetListeners([] {},
                   [&] {
                       ++flushed;
                       c.TakeDamage();
                   });
    int x = 0;
    for (const QString& step : steps) {
        if (step == "draw")
            c.SetPixel(x++, 0, pen);
        else if (step == "flush")
            c.Flush();
        else if (step == "all")
            c.FlushAll();
        else
            fakeNow += step.toUInt();
    }
    SetTickSource(nullptr);
    QCOMPARE(flushed, shown);
    QCOMPARE(c.TakeDamage().empty(), allShown);
}

TAVIK_TEST_MAIN(CanvasTest)
#include "test_canvas.moc"
