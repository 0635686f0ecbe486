// Play by touch on the real window: a tap picks or places by what is held,
// and a tap on the panel's buttons and spinners clicks them, through the
// touches that the window system hands over.

#include "checks/tower_check.h"
#include "game/state.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointingDevice>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

namespace {

// Where a tap lands: a point of the client area, or the middle of a panel
// control (its object name), or of a spinner's upper half ("name+").
struct Tap {
    QPoint at;
    const char* control = nullptr;
};
using Taps = QList<Tap>;

QPoint placeOf(DesktopWindow& w, const Tap& tap) {
    if (!tap.control)
        return tap.at;
    const QString name = tap.control;
    if (name.endsWith('+')) {
        auto* spin = controlOf<SpinButtonWidget>(w, qPrintable(name.chopped(1)));
        QWidget* half = spin->upHalf();
        return half->mapTo(&w, half->rect().center());
    }
    QWidget* control = controlOf(w, tap.control);
    return control->mapTo(&w, control->rect().center());
}

void tap(DesktopWindow& w, const Tap& t) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const QPoint at = placeOf(w, t);
    QTest::touchEvent(&w, screen).press(0, at, &w);
    QTest::touchEvent(&w, screen).release(0, at, &w);
}

struct TouchCase {
    const char* name;
    Taps taps;
    QString beeps;
    int held; // the tower the held disk came from; 0: none held
    QList<int> counts;
    int delayCount;
};

} // namespace

Q_DECLARE_METATYPE(TouchCase)

class TouchTest : public QObject {
    Q_OBJECT

  private slots:
    void taps_data();
    void taps();
    void tapWaitsForTheSolve();
};

void TouchTest::taps_data() {
    QTest::addColumn<TouchCase>("row");
    // With 3 disks and the delay 0: the top disk's row is y 242 to 257 on
    // tower 1 (x 0 to 169); towers 2 and 3 from x 170 and 340.
    const Tap topOfOne{{85, 245}};
    const Tap onTwo{{255, 100}};
    const Tap onThree{{425, 100}};
    const Tap nextOfOne{{85, 261}};
    const QString moved = "asterisk asterisk exclamation";
    const TouchCase rows[] = {
        {"a tap picks the top disk", {topOfOne}, "asterisk", 1, {3, 0, 0}, 0},
        {"a tap beside the top disk picks nothing", {{{85, 100}}}, "", 0, {3, 0, 0}, 0},
        {"a tap places the held disk", {topOfOne, onThree}, moved, 0, {2, 0, 1}, 0},
        {"a tap on its own tower puts it back", {topOfOne, {{85, 100}}}, moved, 0, {3, 0, 0}, 0},
        {"a tap on a smaller disk is refused",
         {topOfOne, onThree, nextOfOne, onThree},
         moved + " asterisk exclamation",
         1,
         {2, 0, 1},
         0},
        {"after the refusal, a tap on another tower",
         {topOfOne, onThree, nextOfOne, onThree, onTwo},
         moved + " asterisk exclamation asterisk exclamation",
         0,
         {1, 1, 1},
         0},
        {"a tap on 自動 solves",
         {{{}, "btnAuto"}},
         "exclamation exclamation exclamation "
         "exclamation exclamation exclamation "
         "exclamation",
         0,
         {0, 0, 3},
         0},
        {"a tap on the delay spinner's upper half", {{{}, "SpnBtnDelay+"}}, "", 0, {3, 0, 0}, 100},
    };
    for (const TouchCase& row : rows)
        QTest::newRow(row.name) << row;
}

// Each row is a fresh game of 3 disks at its start picture; after the taps:
// the sounds in order, the held disk, the towers and every slot of the
// picture, and the delay in force.
void TouchTest::taps() {
    QFETCH(TouchCase, row);
    GameFixture f;
    f.startGame("3", "0");
    for (const Tap& t : row.taps)
        tap(f.desktopWindow(), t);
    const QString fault = f.playFault(row.beeps, row.held, row.counts);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(game.delayCount, row.delayCount);
}

// A tap while the solver runs waits for the solve, as a click does, and
// acts on the solved towers: it picks tower 3's top disk.
void TouchTest::tapWaitsForTheSolve() {
    GameFixture f;
    f.startGame("3", "0");
    bool inTheSolve = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            inTheSolve = f->dispatcher.Handling();
            tap(f.desktopWindow(), {{425, 245}});
        },
        Qt::QueuedConnection);
    QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(inTheSolve);
    const QString fault = f.playFault(
        "exclamation exclamation exclamation exclamation exclamation exclamation exclamation "
        "asterisk",
        3, {0, 0, 3});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

TAVIK_TEST_MAIN(TouchTest)
#include "test_touch.moc"
