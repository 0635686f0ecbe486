// What the window shows before and after the first animation tick.

#include "support/fixture.h"
#include "support/test_main.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QTest>

class FirstPaintTest : public QObject {
    Q_OBJECT

  private slots:
    void shownNavyUntilTheFirstTick();
};

// The window shows plain navy from its first paint until the first tick
// draws the scene, which it then shows.
void FirstPaintTest::shownNavyUntilTheFirstTick() {
    GameFixture f;
    const QImage before = f.desktopWindow().grab().toImage();
    QCOMPARE(before.pixelColor(250, 300), QColor(0, 0, 128));
    QCOMPARE(before.pixelColor(509, 0), QColor(0, 0, 128));
    f->MTimerTimer();
    const QImage after = f.desktopWindow().grab().toImage();
    QCOMPARE(after.pixelColor(250, 300), QColor(128, 128, 128));
    QCOMPARE(after.pixelColor(85, 186), QColor(192, 192, 192));
}

TAVIK_TEST_MAIN(FirstPaintTest)
#include "test_first_paint.moc"
