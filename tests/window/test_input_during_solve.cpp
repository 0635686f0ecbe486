// What the player's input does while the solver runs, through real events:
// keys, presses and a timer that comes due, posted before a solve starts and
// taken in as it answers the desktop, wait for the solve and act after its
// last move on the solved towers; and the bound on what is held.

#include "checks/beep_names.h"
#include "checks/tower_check.h"
#include "core/dispatcher.h"
#include "game/state.h"
#include "shell/widgets/spin_button.h"
#include "shell/window/playfield_view.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QObject>
#include <QPointF>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

// One piece of input posted before the solve: a key stroke into the delay
// box, where the focus is; a left click on the playfield; or the moon's
// timer, due at every answer to the desktop.
struct Input {
    enum class Kind { key, click, moonDue };
    Kind kind = Kind::key;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QPointF at;
};
using Inputs = QList<Input>;

Input key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return {Input::Kind::key, k, m, {}};
}
Input ctrl(Qt::Key k) {
    return key(k, Qt::ControlModifier);
}
// A click on tower 3's top disk after a solve of 3 disks.
const Input clickTopOfTowerThree{Input::Kind::click, Qt::Key_unknown, Qt::NoModifier,
                                 QPointF(425, 290 - 3 * 16)};
const Input moonDue{Input::Kind::moonDue, Qt::Key_unknown, Qt::NoModifier, {}};

// The text a key types: a digit of the main keys, or Backspace.
QString typedBy(const Input& in) {
    if (in.key >= Qt::Key_0 && in.key <= Qt::Key_9 && in.modifiers == Qt::NoModifier)
        return QChar('0' + (in.key - Qt::Key_0));
    if (in.key == Qt::Key_Backspace)
        return QChar(8);
    return {};
}

// The solve's sounds, and the moon's place at each: the fake clock moves on
// 20 ms at each sound, so that every move is a display frame of its own and
// the solve answers the desktop after each.
class SolveWatch : public BeepSink {
  public:
    void Play(unsigned kind) override {
        setTicks(ticks() + 20);
        kinds.push_back(kind);
        moonAt.push_back(game.moonX);
    }
    std::vector<unsigned> kinds;
    std::vector<int> moonAt;
};

const QString solved = "塔1: なし、塔2: なし、塔3: 3 2 1、持っている円盤: なし、円盤の数: 3";
const QString start3 = "塔1: 3 2 1、塔2: なし、塔3: なし、持っている円盤: なし、円盤の数: 3";
const QString pickedFromThree =
    "塔1: なし、塔2: なし、塔3: 3 2 1、持っている円盤: 1（塔3）、円盤の数: 3";

struct DuringSolveCase {
    const char* name;
    Inputs inputs;
    // The sounds after the solve's seven moves.
    QString after;
    QList<int> counts;
    int held; // the tower the held disk came from; 0: none held
    QString delayBox;
    bool open;
    // How often the playfield was told of a change (first of all by the
    // solve's end), and its description at the end.
    int told;
    QString playfield;
    // How far the moon moved after the solve (the new game's set-up puts it
    // back one step, to where it starts).
    int moonSteps;
};

} // namespace

Q_DECLARE_METATYPE(DuringSolveCase)

class InputDuringSolveTest : public QObject {
    Q_OBJECT

  private slots:
    void waitsForTheSolve_data();
    void waitsForTheSolve();
    void heldInputIsBounded();
};

void InputDuringSolveTest::waitsForTheSolve_data() {
    QTest::addColumn<DuringSolveCase>("row");
    const QList<int> onThree{0, 0, 3};
    const DuringSolveCase rows[] = {
        {"Ctrl+3 picks the solved tower's top",
         {ctrl(Qt::Key_3)},
         " asterisk",
         onThree,
         3,
         "0",
         true,
         2,
         pickedFromThree,
         0},
        {"a click on tower 3's top picks it",
         {clickTopOfTowerThree},
         " asterisk",
         onThree,
         3,
         "0",
         true,
         2,
         pickedFromThree,
         0},
        {"Ctrl+N starts a new game after it",
         {ctrl(Qt::Key_N)},
         "",
         {3, 0, 0},
         0,
         "0",
         true,
         2,
         start3,
         -1},
        {"Ctrl+Q closes the window after it",
         {ctrl(Qt::Key_Q)},
         "",
         onThree,
         0,
         "0",
         false,
         1,
         solved,
         0},
        {"the moon's timer: one step after", {moonDue}, "", onThree, 0, "0", true, 1, solved, 1},
        {"1234 typed after the delay 0",
         {key(Qt::Key_1), key(Qt::Key_2), key(Qt::Key_3), key(Qt::Key_4)},
         "",
         onThree,
         0,
         "01234",
         true,
         1,
         solved,
         0},
        {"12, then Backspace removes the 2",
         {key(Qt::Key_1), key(Qt::Key_2), key(Qt::Key_Backspace)},
         "",
         onThree,
         0,
         "01",
         true,
         1,
         solved,
         0},
        {"Home, then 9 before the 0",
         {key(Qt::Key_Home), key(Qt::Key_9)},
         "",
         onThree,
         0,
         "90",
         true,
         1,
         solved,
         0},
        {"Left, 7, End, 8",
         {key(Qt::Key_Left), key(Qt::Key_7), key(Qt::Key_End), key(Qt::Key_8)},
         "",
         onThree,
         0,
         "708",
         true,
         1,
         solved,
         0},
        {"Home, then Delete",
         {key(Qt::Key_Home), key(Qt::Key_Delete)},
         "",
         onThree,
         0,
         "",
         true,
         1,
         solved,
         0},
        {"Ctrl+A, then 5 in place of all",
         {ctrl(Qt::Key_A), key(Qt::Key_5)},
         "",
         onThree,
         0,
         "5",
         true,
         1,
         solved,
         0},
    };
    for (const DuringSolveCase& row : rows)
        QTest::newRow(row.name) << row;
}

// Each row: a game of 3 disks at its start picture with the delay 0, the
// focus in the delay box, the row's input posted, then a click on 自動. The
// solve makes all its moves with the moon standing still and tells the
// playfield once, at its end; only then does the input act, in the order
// it came: the sounds, the towers, the held disk, the delay box, the window
// and the playfield's description are the row's.
void InputDuringSolveTest::waitsForTheSolve() {
    QFETCH(DuringSolveCase, row);
    GameFixture f;
    f.startGame("3", "0");
    QApplication::processEvents();
    auto* delay = f.control<QLineEdit>("edtDelay");
    delay->setFocus();
    auto* moonTimer = f.control<QTimer>("MTimer");
    QSignalSpy tellings(f.desktopWindow().findChild<PlayfieldView*>(), &PlayfieldView::told);
    for (const Input& in : row.inputs) {
        switch (in.kind) {
        case Input::Kind::key:
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(delay,
                                            new QKeyEvent(type, in.key, in.modifiers, typedBy(in)));
            break;
        case Input::Kind::click:
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(&f.desktopWindow(),
                                            new QMouseEvent(type, in.at,
                                                            f.desktopWindow().mapToGlobal(in.at),
                                                            Qt::LeftButton, Qt::LeftButton, {}));
            break;
        case Input::Kind::moonDue:
            moonTimer->start(0);
            break;
        }
    }
    const int moonX = game.moonX;
    const Color moonPixel = f->canvas.Pixel(moonX + 16, game.moonY + 16);
    SolveWatch watch;
    BeepSink* const previous = SetBeepSink(&watch);

    QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents();

    moonTimer->stop();
    SetBeepSink(previous);
    QCOMPARE(QString::fromStdString(beepNames(watch.kinds)),
             QString("exclamation ").repeated(6) + "exclamation" + row.after);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(watch.moonAt[i], moonX);
    QCOMPARE(game.moonX, moonX + row.moonSteps);
    if (row.moonSteps > 0)
        QCOMPARE(f->canvas.Pixel(game.moonX + 16, game.moonY + 16), moonPixel);
    QCOMPARE((QList<int>{game.counts[1], game.counts[2], game.counts[3]}), row.counts);
    QCOMPARE(game.readyToPick ? 0 : game.srcCol, row.held);
    const QString fault = QString::fromStdString(towerFault());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (row.counts == QList<int>{0, 0, 3})
        QCOMPARE(QString::fromStdString(pictureFault(f->canvas)), QString());
    QCOMPARE(delay->text(), row.delayBox);
    QCOMPARE(f.desktopWindow().isVisible(), row.open);
    QCOMPARE(tellings.count(), row.told);
    QCOMPARE(tellings.first().at(0).toString(), solved);
    QCOMPARE(tellings.last().at(0).toString(), row.playfield);
}

// A flood during a solve: mouse motion with no button down, then more key
// strokes into the delay box than the held input's bound takes, then a click
// on the delay spinner's up half. The motion is not held; of the keys, as
// many presses as fit with their releases are typed, the first ones; the
// rest, and the click after them, are dropped whole, so no key or button is
// left pressed.
void InputDuringSolveTest::heldInputIsBounded() {
    GameFixture f;
    f.startGame("3", "0");
    auto* delay = f.control<QLineEdit>("edtDelay");
    delay->setFocus();
    for (int i = 0; i < 1000; ++i)
        QCoreApplication::postEvent(&f.desktopWindow(),
                                    new QMouseEvent(QEvent::MouseMove, QPointF(i % 500, 100),
                                                    QPointF(i % 500, 100), Qt::NoButton,
                                                    Qt::NoButton, {}));
    const int strokes = Dispatcher::heldBound;
    for (int i = 0; i < strokes; ++i) {
        const QString digit = QString::number(i % 10);
        const auto key = Qt::Key(Qt::Key_0 + i % 10);
        QCoreApplication::postEvent(delay, new QKeyEvent(QEvent::KeyPress, key, {}, digit));
        QCoreApplication::postEvent(delay, new QKeyEvent(QEvent::KeyRelease, key, {}, digit));
    }
    auto* spin = f.control<SpinButtonWidget>("SpnBtnDelay");
    const QPoint upHalf(spin->width() / 2, spin->height() / 4);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(spin, new QMouseEvent(type, upHalf, spin->mapToGlobal(upHalf),
                                                          Qt::LeftButton, Qt::LeftButton, {}));

    QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
    QString typed;
    for (int i = 0; i < Dispatcher::heldBound / 2; ++i)
        typed += QString::number(i % 10);
    QCOMPARE(delay->text(), "0" + typed);
    QCOMPARE(game.delayCount, 0);
}

TAVIK_TEST_MAIN(InputDuringSolveTest)
#include "test_input_during_solve.moc"
