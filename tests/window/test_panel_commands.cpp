// The panel's commands: the disk-count and delay spinners driven through
// their halves, Reset, and what each leaves of the game, the boxes, the
// clock, the picture and the keyboard focus.

#include "game/state.h"
#include "shell/spin_button.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString text(const EditBox& edit) {
    return QString::fromStdString(edit.Text());
}

// A spinner name other than "count" gives the delay spinner, so a misspelt name in a data row
// would click the delay.
SpinHalf* half(Window& w, const QString& spinner, bool up) {
    SpinButtonWidget* button = spinner == "count" ? w.SpnBtnDan : w.SpnBtnDelay;
    return up ? button->upHalf() : button->downHalf();
}

// Moves the game away from a fresh set-up: the picture drawn, the moon on
// its way, the clock running, the window elsewhere.
void playAWhile(GameFixture& f) {
    // Three rounds at ticks 2000, 3000 and 4000: the first animation tick paints the start
    // position and withdraws the redraw request, and the later ones carry the moon further.
    for (std::uint32_t second = 1; second <= 3; ++second) {
        setTicks(1000 + second * 1000);
        f->MTimerTimer();
        f->PTimerTimer();
    }
    // Any place other than (80, 36) will do, the position a set-up gives the window; at (80, 36)
    // the position checks could not tell whether a set-up had run.
    f.ui().move(200, 150);
}

} // namespace

// Qt Test runs the private slots as tests; one whose name ends in _data is not a test itself but
// fills the table for the slot of the same name, which then runs once for each row.
class PanelCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void spinners_data();
    void spinners();
    void refusedCountClickKeepsGame();
    void spinHalvesRepeatWhileHeld();
    void clickLeavesFocus_data();
    void clickLeavesFocus();
    void resetRestoresStartPosition();
};

// The first four columns prepare the boxes, the next three say what is clicked and how often, and
// the last four are the expected count, count box, delay and delay box. Rows must stream their
// values in exactly this order and with these types. An empty typed column means that nothing is
// typed.
void PanelCommandsTest::spinners_data() {
    QTest::addColumn<QString>("countApplied");
    QTest::addColumn<QString>("delayApplied");
    QTest::addColumn<QString>("countTyped");
    QTest::addColumn<QString>("delayTyped");
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("dan");
    QTest::addColumn<QString>("countBox");
    QTest::addColumn<int>("delayCount");
    QTest::addColumn<QString>("delayBox");

    QTest::newRow("count up from 7") << "7"
                                     << "800"
                                     << ""
                                     << ""
                                     << "count" << true << 1 << 8 << "8" << 800 << "800";
    QTest::newRow("count down from 7") << "7"
                                       << "800"
                                       << ""
                                       << ""
                                       << "count" << false << 1 << 6 << "6" << 800 << "800";
    QTest::newRow("count up past one digit") << "9"
                                             << "800"
                                             << ""
                                             << ""
                                             << "count" << true << 1 << 10 << "10" << 800 << "800";
    // Six clicks lead from 7 to 13; the seventh finds the upper bound and changes nothing in the
    // count.
    QTest::newRow("count up from 7 to 13 and on")
        << "7"
        << "800"
        << ""
        << ""
        << "count" << true << 7 << 13 << "13" << 800 << "800";
    // At the bound the count stays, yet the click still runs the set-up: the checks for a count
    // row expect the clock, moon and window to start over here too.
    QTest::newRow("count up at 13") << "13"
                                    << "800"
                                    << ""
                                    << ""
                                    << "count" << true << 1 << 13 << "13" << 800 << "800";
    QTest::newRow("count down from 13") << "13"
                                        << "800"
                                        << ""
                                        << ""
                                        << "count" << false << 1 << 12 << "12" << 800 << "800";
    QTest::newRow("count down at 1") << "1"
                                     << "800"
                                     << ""
                                     << ""
                                     << "count" << false << 1 << 1 << "1" << 800 << "800";
    // Reset accepts a count of 0, below the 1 where stepping down stops; a step down must neither
    // go negative nor lift the count to 1.
    QTest::newRow("count 0 down") << "0"
                                  << "800"
                                  << ""
                                  << ""
                                  << "count" << false << 1 << 0 << "0" << 800 << "800";
    QTest::newRow("count 0 up") << "0"
                                << "800"
                                << ""
                                << ""
                                << "count" << true << 1 << 1 << "1" << 800 << "800";
    // The step starts from the game's count, not from the box: 7 becomes 8, and the typed 3 does
    // not lead to 4.
    QTest::newRow("count click replaces a typed digit")
        << "7"
        << "800"
        << "3"
        << ""
        << "count" << true << 1 << 8 << "8" << 800 << "800";
    // The set-up behind a count click reads the delay box as well, so the unapplied 350 takes
    // effect together with the new count.
    QTest::newRow("count click applies a typed delay")
        << "7"
        << "800"
        << ""
        << "350"
        << "count" << false << 1 << 6 << "6" << 350 << "350";

    QTest::newRow("delay up from 800") << "7"
                                       << "800"
                                       << ""
                                       << ""
                                       << "delay" << true << 1 << 7 << "7" << 900 << "900";
    QTest::newRow("delay down from 800") << "7"
                                         << "800"
                                         << ""
                                         << ""
                                         << "delay" << false << 1 << 7 << "7" << 700 << "700";
    QTest::newRow("delay up to 1000 and stop")
        << "7"
        << "800"
        << ""
        << ""
        << "delay" << true << 3 << 7 << "7" << 1000 << "1000";
    // Seven clicks of 100 lead from 800 to 100, and the eighth is without effect.
    QTest::newRow("delay down to 100 and stop")
        << "7"
        << "800"
        << ""
        << ""
        << "delay" << false << 8 << 7 << "7" << 100 << "100";
    // The bound is tested before the step and the result is not clamped: 950 is below 1000, so it
    // becomes 1050, and the second click finds the bound passed and leaves 1050.
    QTest::newRow("delay 950 up, then stop") << "7"
                                             << "950"
                                             << ""
                                             << ""
                                             << "delay" << true << 2 << 7 << "7" << 1050 << "1050";
    // A step down from 30 would give -70; the delay stays at 30 instead of being cut to 0 or
    // raised to 100.
    QTest::newRow("delay 30 down") << "7"
                                   << "30"
                                   << ""
                                   << ""
                                   << "delay" << false << 1 << 7 << "7" << 30 << "30";
    QTest::newRow("delay 30 up") << "7"
                                 << "30"
                                 << ""
                                 << ""
                                 << "delay" << true << 1 << 7 << "7" << 130 << "130";
    QTest::newRow("delay 0 down") << "7"
                                  << "0"
                                  << ""
                                  << ""
                                  << "delay" << false << 1 << 7 << "7" << 0 << "0";
    QTest::newRow("delay 0 up") << "7"
                                << "0"
                                << ""
                                << ""
                                << "delay" << true << 1 << 7 << "7" << 100 << "100";
    // The step counts from the applied 800, giving 700, not from the typed 350, which would give
    // 250.
    QTest::newRow("delay typed, not applied, replaced")
        << "7"
        << "800"
        << ""
        << "350"
        << "delay" << false << 1 << 7 << "7" << 700 << "700";
    // The box is rewritten from the game's delay even when the delay does not change, so the text
    // that is no integer disappears.
    QTest::newRow("delay at its bound replaces typed text")
        << "7"
        << "1000"
        << ""
        << "fast"
        << "delay" << true << 1 << 7 << "7" << 1000 << "1000";
    // The count box is expected to differ from the game's count here: the game keeps 7 while the
    // typed 3 waits for a Reset.
    QTest::newRow("delay click leaves a typed digit")
        << "7"
        << "800"
        << "3"
        << ""
        << "delay" << true << 1 << 7 << "3" << 900 << "900";
}

// Each row: the boxes applied by Reset, texts typed afterwards and not
// applied, a while of play, then clicks on one spinner half. A count click
// runs the whole set-up: clock, moon, window and redraw start over; a delay
// click touches nothing but the delay.
void PanelCommandsTest::spinners() {
    QFETCH(QString, countApplied);
    QFETCH(QString, delayApplied);
    QFETCH(QString, countTyped);
    QFETCH(QString, delayTyped);
    QFETCH(QString, spinner);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(int, dan);
    QFETCH(QString, countBox);
    QFETCH(int, delayCount);
    QFETCH(QString, delayBox);

    GameFixture f(true, 1000);
    f->edtTower.SetText(countApplied.toStdString());
    f->edtDelay.SetText(delayApplied.toStdString());
    // Reset must come before the typed texts are set, otherwise it would apply them too and the
    // rows about unapplied text would test nothing.
    f->BBResetClick();
    if (!countTyped.isEmpty())
        f->edtTower.SetText(countTyped.toStdString());
    if (!delayTyped.isEmpty())
        f->edtDelay.SetText(delayTyped.toStdString());
    playAWhile(f);
    const int moonX = game.moonX;
    // These two checks secure the starting point: with the moon still at 10 or a redraw still due,
    // the checks after a count click would pass without any set-up.
    QVERIFY(moonX > 10);
    QVERIFY(!game.redrawDue);

    setTicks(90000);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(half(f.ui(), spinner, up), Qt::LeftButton);

    QCOMPARE(game.dan, dan);
    QCOMPARE(text(f->edtTower), countBox);
    QCOMPARE(game.delayCount, delayCount);
    QCOMPARE(text(f->edtDelay), delayBox);
    if (spinner == "count") {
        // The set-up takes the tick of the click as the new start of the clock.
        QCOMPARE(game.startTick, 90000u);
        QVERIFY(game.redrawDue);
        QCOMPARE(game.moonX, 10);
        QCOMPARE(game.moonStep, 0);
        QCOMPARE(game.counts[1], dan);
        // Each disk is 16 pixels high and the stack stands on y 290, so 8 disks begin at 162 and
        // none at 290.
        QCOMPARE(game.stackTop, 290 - 16 * dan);
        QCOMPARE(f.ui().pos(), QPoint(80, 36));
        // The clock box is renewed by its timer only, so a tick is needed before reading it; no
        // time has passed since the start at 90000.
        f->PTimerTimer();
        QCOMPARE(text(f->edtPT), QString("00:00:00"));
    } else {
        QCOMPARE(game.startTick, 1000u);
        QVERIFY(!game.redrawDue);
        QCOMPARE(game.moonX, moonX);
        QCOMPARE(f.ui().pos(), QPoint(200, 150));
        f->PTimerTimer();
        // The clock still counts from 1000: 90000 - 1000 is 89000 ms, or 1 minute 29 seconds.
        QCOMPARE(text(f->edtPT), QString("00:01:29"));
    }
}

// A count click while the delay box holds no integer: the error box, and the
// game goes on with its count; the box shows the new count, which the next
// click counts from the game's count again and Reset applies once the delay
// is mended.
void PanelCommandsTest::refusedCountClickKeepsGame() {
    GameFixture f;
    // This tick withdraws the redraw request of the first set-up, so that a request found later
    // could only come from the refused click.
    f->MTimerTimer();
    f->edtDelay.SetText("fast");
    // The second round shows where the step starts: the box already holds 8, but the game still
    // has 7, so the box must show 8 again and not 9.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ErrorBox box =
            catchErrorBox([&] { QTest::mouseClick(f.ui().SpnBtnDan->upHalf(), Qt::LeftButton); });
        QVERIFY(box.shown);
        // The message says that 'fast' is not an integer.
        QCOMPARE(box.text, QString("'fast' は整数ではありません."));
        QCOMPARE(game.dan, 7);
        QCOMPARE(game.stackTop, 178);
        QCOMPARE(game.diskUnit, 8);
        QCOMPARE(game.counts[1], 7);
        QVERIFY(!game.redrawDue);
        QCOMPARE(text(f->edtTower), QString("8"));
    }
    f->edtDelay.SetText("800");
    // Nothing is typed into the count box in between: Reset applies the 8 that the refused clicks
    // left there.
    QTest::mouseClick(f.ui().BBReset, Qt::LeftButton);
    QCOMPARE(game.dan, 8);
    QCOMPARE(game.stackTop, 162);
}

// Held down, a half clicks again 400 ms after the press, then every 100 ms.
void PanelCommandsTest::spinHalvesRepeatWhileHeld() {
    GameFixture f(false);
    for (SpinButtonWidget* button : {f.ui().SpnBtnDan, f.ui().SpnBtnDelay}) {
        for (SpinHalf* h : {button->upHalf(), button->downHalf()}) {
            // The settings are read from the button instead of holding it down, which keeps the
            // test free of real waiting times.
            QVERIFY(h->autoRepeat());
            QCOMPARE(h->autoRepeatDelay(), 400);
            QCOMPARE(h->autoRepeatInterval(), 100);
        }
    }
}

void PanelCommandsTest::clickLeavesFocus_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("delay box") << "edtDelay";
    QTest::newRow("count box") << "edtTower";
    QTest::newRow("Reset button") << "BBReset";
}

void PanelCommandsTest::clickLeavesFocus() {
    QFETCH(QString, focused);
    GameFixture f;
    // The casts give the three branches of the conditional one common pointer type.
    QWidget* target = focused == "edtDelay"   ? static_cast<QWidget*>(f.ui().edtDelay)
                      : focused == "edtTower" ? static_cast<QWidget*>(f.ui().edtTower)
                                              : static_cast<QWidget*>(f.ui().BBReset);
    QTest::mouseClick(target, Qt::LeftButton);
    // The target must really have the focus before the spinners are clicked, or the checks below
    // would compare against the wrong widget.
    QCOMPARE(QApplication::focusWidget(), target);
    for (const QString& spinner : {QString("count"), QString("delay")}) {
        for (bool up : {true, false}) {
            QTest::mouseClick(half(f.ui(), spinner, up), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), target);
        }
    }
}

// Reset after some play: a typed count applied, the window back in place,
// the held disk dropped, the clock restarted, and the start position drawn
// at the next animation tick.
void PanelCommandsTest::resetRestoresStartPosition() {
    GameFixture f;
    f->MTimerTimer();
    // Three presses: the left one lifts the smallest disk from tower 1, the right one puts it on
    // tower 3, and the second left one, 16 pixels lower at the new top, lifts the next disk and
    // keeps it held.
    f->FormMouseDown(mbLeft, 85, 178);
    f->FormMouseDown(mbRight, 425, 200);
    f->FormMouseDown(mbLeft, 85, 194);
    QVERIFY(!game.readyToPick);
    // The middle of the lowest place on tower 3, which spans y 274 to 290; silver here shows that
    // the first disk has landed.
    QCOMPARE(f->canvas.Pixel(425, 282), clSilver);
    f->edtTower.SetText("9");
    f.ui().move(200, 150);
    f.ui().resize(600, 450);
    setTicks(500000);
    f->PTimerTimer();

    QTest::mouseClick(f.ui().BBReset, Qt::LeftButton);
    QCOMPARE(game.dan, 9);
    QCOMPARE(f.ui().pos(), QPoint(80, 36));
    QCOMPARE(f.ui().size(), QSize(510, 410));
    QVERIFY(game.readyToPick);
    QCOMPARE(game.counts[1], 9);
    QCOMPARE(game.counts[3], 0);
    QCOMPARE(game.startTick, 500000u);
    // Reset only requests the redraw; the picture is painted by the tick below.
    QVERIFY(game.redrawDue);

    f->MTimerTimer();
    QVERIFY(!game.redrawDue);
    // One point in the middle of each disk: with 9 disks stackTop is 146, so the points run from y
    // 154 to 282.
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(f->canvas.Pixel(85, game.stackTop + (i - 1) * 16 + 8), clSilver);
    // The disk moved to tower 3 must be gone from the picture as well as from the counts.
    QVERIFY(f->canvas.Pixel(425, 282) != clSilver);
    f->PTimerTimer();
    QCOMPARE(text(f->edtPT), QString("00:00:00"));
}

// The class with Q_OBJECT is defined in a source file, not a header, so its moc file has to be
// included after it for the slots to be found.
TAVIK_TEST_MAIN(PanelCommandsTest)
#include "test_panel_commands.moc"
