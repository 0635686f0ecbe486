// The spinners on the desktop: each half's click reaches its handler, held
// down it repeats, a refused click shows the error box, and a click leaves
// the keyboard focus where it was.

#include "game/state.h"
#include "shell/widgets/spin_button.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

SpinHalf* half(DesktopWindow& w, const QString& spinner, bool up) {
    SpinButtonWidget* button = spinner == "count" ? controlOf<SpinButtonWidget>(w, "SpnBtnDan")
                                                  : controlOf<SpinButtonWidget>(w, "SpnBtnDelay");
    return up ? button->upHalf() : button->downHalf();
}

} // namespace

class PanelClicksTest : public QObject {
    Q_OBJECT

  private slots:
    void halvesRunTheirHandlers_data();
    void halvesRunTheirHandlers();
    void refusedClickShowsTheBox();
    void spinHalvesRepeatWhileHeld();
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

void PanelClicksTest::clickLeavesFocus_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("delay box") << "edtDelay";
    QTest::newRow("count box") << "edtTower";
    QTest::newRow("Reset button") << "BBReset";
}

void PanelClicksTest::clickLeavesFocus() {
    QFETCH(QString, focused);
    GameFixture f;
    QWidget* target =
        focused == "edtDelay"   ? static_cast<QWidget*>(f.control<QLineEdit>("edtDelay"))
        : focused == "edtTower" ? static_cast<QWidget*>(f.control<QLineEdit>("edtTower"))
                                : static_cast<QWidget*>(f.control<QPushButton>("BBReset"));
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), target);
    for (const QString& spinner : {QString("count"), QString("delay")}) {
        for (bool up : {true, false}) {
            QTest::mouseClick(half(f.desktopWindow(), spinner, up), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), target);
        }
    }
}

TAVIK_TEST_MAIN(PanelClicksTest)
#include "test_panel_clicks.moc"
