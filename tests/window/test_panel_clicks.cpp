// The spinners on the desktop: each half's click reaches its handler, held
// down it repeats, a refused click shows the error box; and where the
// keyboard focus is after a click anywhere on the window.

#include "game/state.h"
#include "shell/widgets/spin_button.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>

namespace {

SpinHalf* half(DesktopWindow& w, const QString& spinner, bool up) {
    SpinButtonWidget* button = spinner == "count" ? controlOf<SpinButtonWidget>(w, "SpnBtnDan")
                                                  : controlOf<SpinButtonWidget>(w, "SpnBtnDelay");
    return up ? button->upHalf() : button->downHalf();
}

// The half's repeat, as its timer gives it 400 ms after the press and then
// every 100 ms.
void repeatOnce(SpinHalf* h) {
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(h);
    QVERIFY(timers.size() == 1);
    QTimerEvent e(timers.first().timerId);
    QCoreApplication::sendEvent(h, &e);
}

void repeat(SpinHalf* h, int times) {
    for (int i = 0; i < times; ++i)
        repeatOnce(h);
}

} // namespace

class PanelClicksTest : public QObject {
    Q_OBJECT

  private slots:
    void halvesRunTheirHandlers_data();
    void halvesRunTheirHandlers();
    void refusedClickShowsTheBox();
    void spinHalvesRepeatWhileHeld();
    void heldThroughASolve_data();
    void heldThroughASolve();
    void clickLeavesFocus_data();
    void clickLeavesFocus();
};

void PanelClicksTest::halvesRunTheirHandlers_data() {
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("dan");
    QTest::addColumn<int>("delayCount");
    QTest::newRow("count up") << "count" << true << 8 << 800;
    QTest::newRow("count down") << "count" << false << 6 << 800;
    QTest::newRow("delay up") << "delay" << true << 7 << 900;
    QTest::newRow("delay down") << "delay" << false << 7 << 700;
}

// A click on each half, released over it, runs that half's handler once.
void PanelClicksTest::halvesRunTheirHandlers() {
    QFETCH(QString, spinner);
    QFETCH(bool, up);
    QFETCH(int, dan);
    QFETCH(int, delayCount);
    GameFixture f;
    QTest::mouseClick(half(f.desktopWindow(), spinner, up), Qt::LeftButton);
    QCOMPARE(game.dan, dan);
    QCOMPARE(game.delayCount, delayCount);
}

// A count click refused for the delay box's text shows the error box.
void PanelClicksTest::refusedClickShowsTheBox() {
    GameFixture f;
    f->edtDelay.SetText("fast");
    const ErrorBox box = catchErrorBox([&] {
        QTest::mouseClick(f.control<SpinButtonWidget>("SpnBtnDan")->upHalf(), Qt::LeftButton);
    });
    QVERIFY(box.shown);
    QCOMPARE(box.text, QString("'fast' は整数ではありません."));
    QCOMPARE(game.dan, 7);
}

// Held down, a half clicks again 400 ms after the press, then every 100 ms.
void PanelClicksTest::spinHalvesRepeatWhileHeld() {
    GameFixture f(Start::created);
    for (SpinButtonWidget* button :
         {f.control<SpinButtonWidget>("SpnBtnDan"), f.control<SpinButtonWidget>("SpnBtnDelay")}) {
        for (SpinHalf* h : {button->upHalf(), button->downHalf()}) {
            QVERIFY(h->autoRepeat());
            QCOMPARE(h->autoRepeatDelay(), 400);
            QCOMPARE(h->autoRepeatInterval(), 100);
        }
    }
}

void PanelClicksTest::heldThroughASolve_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("during");
    QTest::addColumn<bool>("releasedDuring");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("steps");
    // Each repeat before and after the solve is a step, the repeats during
    // it one at most, and the release over the half one more.
    QTest::newRow("held through the solve and after it") << 2 << 5 << false << 1 << 2 + 1 + 1 + 1;
    QTest::newRow("let go during the solve") << 2 << 5 << true << 0 << 2 + 1 + 1;
    QTest::newRow("no repeat during the solve") << 2 << 0 << false << 0 << 2 + 1;
    QTest::newRow("a long solve's many repeats") << 1 << 40 << false << 2 << 1 + 1 + 2 + 1;
}

// The delay spinner's upper half pressed and held while Enter starts a
// solve: it steps at each repeat before the solve, at most once for all the
// repeats of the solve's whole length, which come while the solve answers
// the desktop, and again at each repeat after it while it is still held.
void PanelClicksTest::heldThroughASolve() {
    QFETCH(int, before);
    QFETCH(int, during);
    QFETCH(bool, releasedDuring);
    QFETCH(int, after);
    QFETCH(int, steps);
    GameFixture f;
    f.startGame("3", "0");
    auto* delay = f.control<QLineEdit>("edtDelay");
    delay->setFocus();
    SpinHalf* up = f.control<SpinButtonWidget>("SpnBtnDelay")->upHalf();
    QTest::mousePress(up, Qt::LeftButton);
    repeat(up, before);
    QCOMPARE(game.delayCount, 100 * before);
    // What comes while the solve answers the desktop.
    bool inTheSolve = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            inTheSolve = f->dispatcher.Handling();
            repeat(up, during);
            if (releasedDuring)
                QTest::mouseRelease(up, Qt::LeftButton);
        },
        Qt::QueuedConnection);
    QTest::keyClick(delay, Qt::Key_Return);
    QVERIFY(inTheSolve);
    QCOMPARE(game.counts[3], 3);
    repeat(up, after);
    if (!releasedDuring)
        QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(game.delayCount, 100 * steps);
    QCOMPARE(delay->text(), QString::number(100 * steps));
}

void PanelClicksTest::clickLeavesFocus_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("focusAfter");
    // Whether it runs a handler: a spinner's half, or the playfield's press.
    QTest::addColumn<bool>("acts");
    // Where a click lands: a spinner's half (up above, down below), the
    // disk-count box's label, the panel beside its controls, the playfield,
    // and an edit box, which takes the focus.
    struct Click {
        const char* name;
        QPoint at;
    };
    const Click clicks[] = {{"SpnBtnDan", {10, 5}},   {"SpnBtnDan", {10, 19}},
                            {"SpnBtnDelay", {10, 5}}, {"SpnBtnDelay", {10, 24}},
                            {"lblDan", {4, 4}},       {"pnlMain", {300, 80}},
                            {"window", {250, 100}},   {"edtNT", {10, 10}}};
    for (const char* focused : {"edtDelay", "edtTower", "BBReset"}) {
        for (const Click& click : clicks) {
            const QString after = QString(click.name) == "edtNT" ? "edtNT" : focused;
            QTest::newRow(qPrintable(QString("focus on %1, click on %2 at %3,%4")
                                         .arg(focused, click.name)
                                         .arg(click.at.x())
                                         .arg(click.at.y())))
                << focused << click.name << click.at << after
                << (QString(click.name).startsWith("SpnBtn") || QString(click.name) == "window");
        }
    }
}

// A click on a spinner, a label, the panel or the playfield leaves the
// keyboard focus where it was, in an edit box or on a button; a click in an
// edit box takes it.
void PanelClicksTest::clickLeavesFocus() {
    QFETCH(QString, focused);
    QFETCH(QString, clicked);
    QFETCH(QPoint, at);
    QFETCH(QString, focusAfter);
    QFETCH(bool, acts);
    GameFixture f;
    DesktopWindow& w = f.desktopWindow();
    QWidget* target = controlOf(w, qPrintable(focused));
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), target);
    QWidget* where = clicked == "window" ? &w : controlOf(w, qPrintable(clicked));
    QWidget* receiver = where->childAt(at) ? where->childAt(at) : where;
    const GameState before = game;

    QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(where, at));

    QCOMPARE(QApplication::focusWidget(), controlOf(w, qPrintable(focusAfter)));
    QCOMPARE(!(game == before), acts);
}

TAVIK_TEST_MAIN(PanelClicksTest)
#include "test_panel_clicks.moc"
