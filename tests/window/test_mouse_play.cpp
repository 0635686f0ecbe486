// Manual play: presses through the window as the player makes them, the
// sounds they give, what is held and what the picture shows.

// Test presses go through the window system, so that the window's own
// routing (the panel, the implicit grab of a held button) is what is tested.
#define QTEST_QPA_MOUSE_HANDLING

#include "checks/solve_record.h"
#include "checks/tower_check.h"
#include "game/state.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

namespace {

// One mouse action on the window, at client coordinates.
struct Press {
    enum Kind { Down, Up, Click, Double } kind;
    Qt::MouseButton button;
    QPoint at;
};

using Presses = QList<Press>;

Presses down(Qt::MouseButton b, int x, int y) {
    return {{Press::Down, b, {x, y}}};
}
Presses up(Qt::MouseButton b, int x, int y) {
    return {{Press::Up, b, {x, y}}};
}
Presses click(Qt::MouseButton b, int x, int y) {
    return {{Press::Click, b, {x, y}}};
}
Presses dclick(Qt::MouseButton b, int x, int y) {
    return {{Press::Double, b, {x, y}}};
}

constexpr Qt::MouseButton L = Qt::LeftButton;
constexpr Qt::MouseButton R = Qt::RightButton;
constexpr Qt::MouseButton M = Qt::MiddleButton;

void perform(DesktopWindow& win, const Press& p) {
    // The test library warns about a press beyond the window's size; those
    // presses are meant.
    if (p.at.x() >= win.width() || p.at.y() >= win.height())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("occurs outside target window"));
    switch (p.kind) {
    case Press::Down:
        QTest::mousePress(&win, p.button, {}, p.at);
        break;
    case Press::Up:
        QTest::mouseRelease(&win, p.button, {}, p.at);
        break;
    case Press::Click:
        QTest::mouseClick(&win, p.button, {}, p.at);
        break;
    case Press::Double:
        QTest::mouseDClick(&win, p.button, {}, p.at);
        break;
    }
}

// One row of the press table: a fresh game with the disk count in a window
// of the given size, the presses, and what they leave.
struct PressCase {
    const char* name;
    const char* count;
    QSize windowSize;
    Presses presses;
    QString beeps;
    int held; // the tower the held disk came from; 0: none held
    QList<int> counts;
};

} // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(PressCase)

class MousePlayTest : public QObject {
    Q_OBJECT

  private slots:
    void stateTable_data();
    void stateTable();
    void wholeGame();
};

void MousePlayTest::stateTable_data() {
    QTest::addColumn<PressCase>("row");
    const QString a = "asterisk";
    const QString e = "exclamation";
    const QString moved = "asterisk exclamation";
    const QSize normal(510, 410);
    const QSize enlarged(700, 500);
    // With 7 disks the top disk's row is y 178 to 193; tower 1 stands at x 0
    // to 169, tower 2 at 170 to 339, tower 3 at 340 to 509.
    const Presses pick = click(L, 85, 178);
    const Presses oneToThree = pick + click(R, 425, 100);

    const PressCase rows[] = {
        PressCase("left on the top disk picks it", "7", normal, pick, a, 1, {7, 0, 0}),
        PressCase("middle on the top disk picks it", "7", normal, click(M, 85, 185), a, 1,
                  {7, 0, 0}),
        PressCase("any x in the column: 0", "7", normal, click(L, 0, 180), a, 1, {7, 0, 0}),
        PressCase("any x in the column: 169", "7", normal, click(L, 169, 180), a, 1, {7, 0, 0}),
        PressCase("pick band: y 163 snaps to the top row", "7", normal, click(L, 85, 163), a, 1,
                  {7, 0, 0}),
        PressCase("pick band: y 193", "7", normal, click(L, 85, 193), a, 1, {7, 0, 0}),
        PressCase("pick band: y 162 is above it", "7", normal, click(L, 85, 162), "", 0, {7, 0, 0}),
        PressCase("pick band: y 194 is the disk below", "7", normal, click(L, 85, 194), "", 0,
                  {7, 0, 0}),
        PressCase("left on an empty tower's base row", "7", normal, click(L, 425, 280), "", 0,
                  {7, 0, 0}),
        PressCase("left in the sky", "7", normal, click(L, 255, 40), "", 0, {7, 0, 0}),
        PressCase("no disks: nothing to pick", "0", normal, click(L, 85, 290) + click(L, 85, 275),
                  "", 0, {0, 0, 0}),
        PressCase("right with nothing held", "7", normal, click(R, 425, 100), e, 0, {7, 0, 0}),
        PressCase("place on an empty tower", "7", normal, oneToThree, "asterisk " + moved, 0,
                  {6, 0, 1}),
        PressCase("place on its own tower puts it back", "7", normal, pick + click(R, 20, 300),
                  "asterisk " + moved, 0, {7, 0, 0}),
        PressCase("place on a larger disk", "7", normal,
                  oneToThree + click(L, 85, 194) + click(R, 255, 0) + click(L, 425, 274) +
                      click(R, 255, 0),
                  "asterisk " + moved + " asterisk " + moved + " asterisk " + moved, 0, {5, 2, 0}),
        PressCase("refused on a smaller disk: still held", "7", normal,
                  oneToThree + click(L, 85, 194) + click(R, 425, 0),
                  "asterisk " + moved + " asterisk exclamation", 1, {6, 0, 1}),
        PressCase("refused, then another column", "7", normal,
                  oneToThree + click(L, 85, 194) + click(R, 425, 0) + click(R, 255, 0),
                  "asterisk " + moved + " asterisk exclamation " + moved, 0, {5, 1, 1}),
        PressCase("left or middle while held changes nothing", "7", normal,
                  oneToThree + click(L, 85, 194) + click(L, 425, 274) + click(M, 425, 274),
                  "asterisk " + moved + " asterisk", 1, {6, 0, 1}),
        PressCase("double left: the second press finds a disk held", "7", normal,
                  dclick(L, 85, 178), a, 1, {7, 0, 0}),
        PressCase("double middle", "7", normal, dclick(M, 85, 178), a, 1, {7, 0, 0}),
        PressCase("double right: places, then finds nothing held", "7", normal,
                  pick + dclick(R, 425, 100), "asterisk " + moved + " exclamation", 0, {6, 0, 1}),
        PressCase("left held: right at x -169 is column 1", "7", normal,
                  oneToThree + down(L, 425, 274) + down(R, -169, 200) + up(R, -169, 200) +
                      up(L, -169, 200),
                  "asterisk " + moved + " asterisk " + moved, 0, {7, 0, 0}),
        PressCase("left held: right at x -170 does nothing", "7", normal,
                  down(L, 85, 178) + down(R, -170, 200) + up(R, -170, 200) + up(L, 85, 178), a, 1,
                  {7, 0, 0}),
        PressCase("left held: right over the panel's 自動 button", "7", normal,
                  down(L, 85, 178) + down(R, 430, 345) + up(R, 430, 345) + up(L, 85, 178),
                  "asterisk " + moved, 0, {6, 0, 1}),
        PressCase("left held: right far below the window", "7", normal,
                  down(L, 85, 178) + down(R, 300, 900) + up(R, 300, 900) + up(L, 85, 178),
                  "asterisk " + moved, 0, {6, 1, 0}),
        PressCase("left held: right far right does nothing", "7", normal,
                  down(L, 85, 178) + down(R, 700, 100) + up(R, 700, 100) + up(L, 85, 178), a, 1,
                  {7, 0, 0}),
        PressCase("left held on the sky: middle far left picks in column 1", "7", normal,
                  down(L, 300, 40) + down(M, -100, 180) + up(M, -100, 180) + up(L, 300, 40), a, 1,
                  {7, 0, 0}),
        PressCase("presses on the panel do not arrive", "7", normal,
                  click(R, 300, 400) + click(R, 430, 345) + click(M, 300, 400) +
                      click(L, 300, 400) + click(R, 0, 323) + click(R, 508, 409),
                  "", 0, {7, 0, 0}),
        PressCase("a held disk survives presses on the panel", "7", normal,
                  pick + click(R, 300, 400) + click(L, 300, 400), a, 1, {7, 0, 0}),
        PressCase("the strip at x 509 beside the panel is column 3", "7", normal,
                  pick + click(R, 509, 400), "asterisk " + moved, 0, {6, 0, 1}),
        PressCase("enlarged: right of the playfield does nothing", "7", enlarged,
                  pick + click(R, 600, 100) + click(R, 600, 450), a, 1, {7, 0, 0}),
        PressCase("enlarged: below the playfield acts on the column above", "7", enlarged,
                  pick + click(R, 425, 450), "asterisk " + moved, 0, {6, 0, 1}),
    };
    for (const PressCase& row : rows)
        QTest::newRow(row.name) << row;
}

// Each row is a fresh game at its start picture; after the presses, the beeps
// in order, the held disk, the towers and every slot of the picture.
void MousePlayTest::stateTable() {
    QFETCH(PressCase, row);
    GameFixture f;
    f.startGame(row.count);
    if (row.windowSize != f.desktopWindow().size()) {
        f.desktopWindow().resize(row.windowSize);
        QCOMPARE(f.desktopWindow().size(), row.windowSize);
    }

    for (const Press& p : row.presses)
        perform(f.desktopWindow(), p);

    const QString fault = f.playFault(row.beeps, row.held, row.counts);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A whole 3-disk game by the mouse, the seven moves of the shortest solution
// each picked with a left click on the tower's top disk and placed with a
// right click on the column: every move sounds and shows, and the game ends
// with every disk on tower 3. The window's picture at the start and after
// each move is saved for comparison where TAVIK_PICTURE_DIR says.
void MousePlayTest::wholeGame() {
    // A steady text cursor, so that the pictures do not depend on the time a
    // move takes.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    GameFixture f;
    f.startGame("3");
    f.savePicture("move-0");
    // Each move, and the towers' counts after it.
    const struct {
        int from, to;
        QList<int> counts;
    } moves[] = {{1, 3, {2, 0, 1}}, {1, 2, {1, 1, 1}}, {3, 2, {1, 2, 0}}, {1, 3, {0, 2, 1}},
                 {2, 1, {1, 1, 1}}, {2, 3, {1, 0, 2}}, {1, 3, {0, 0, 3}}};
    QStringList sounds;
    for (int i = 0; i < 7; ++i) {
        const auto& [from, to, counts] = moves[i];
        perform(f.desktopWindow(), click(L, columnCentre[from], game.tops[from].y).front());
        perform(f.desktopWindow(), click(R, columnCentre[to], 100).front());
        sounds << "asterisk asterisk exclamation";
        const QString fault = f.playFault(sounds.join(' '), 0, counts);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("move %1: %2").arg(i + 1).arg(fault)));
        f.savePicture(QString("move-%1").arg(i + 1));
    }
    const std::string mismatch = notAllOnTowerThree(f->canvas);
    QVERIFY2(mismatch.empty(), mismatch.c_str());
    QApplication::setCursorFlashTime(flashTime);
}

TAVIK_TEST_MAIN(MousePlayTest)
#include "test_mouse_play.moc"
