// The set-up on the desktop: the timers keep their rhythm, and a text that is
// not an integer shows the error box and leaves the window as it was.

#include "game/state.h"
#include "shell/widgets/spin_button.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/test_main.h"

#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class WindowSetupTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsTimerRhythm();
    void badTextChangesNothing_data();
    void badTextChangesNothing();
};

// The set-up states both intervals again; a running timer must not be
// restarted by that, or a Reset would shift the clock's rhythm.
void WindowSetupTest::keepsTimerRhythm() {
    GameFixture f;
    const int mtimer = f.control<QTimer>("MTimer")->timerId();
    const int ptimer = f.control<QTimer>("PTimer")->timerId();
    QVERIFY(f.control<QTimer>("MTimer")->isActive());
    QVERIFY(f.control<QTimer>("PTimer")->isActive());
    f->FormCreate();
    QCOMPARE(f.control<QTimer>("MTimer")->timerId(), mtimer);
    QCOMPARE(f.control<QTimer>("PTimer")->timerId(), ptimer);
    QCOMPARE(f.control<QTimer>("MTimer")->interval(), 1000);
    QCOMPARE(f.control<QTimer>("PTimer")->interval(), 1000);
}

// Which texts are refused, and that the game stays as it was, is the set-up's
// table (Setup.BadTextChangesNothing); here, one text in each box, read from
// its real widget by a real click on リセット.
void WindowSetupTest::badTextChangesNothing_data() {
    QTest::addColumn<bool>("inTowerBox");
    QTest::addColumn<QString>("text");
    QTest::newRow("disk count") << true << "a";
    QTest::newRow("delay") << false << "fast";
}

// With 13 disks, a disk held and the window moved, a bad text in either box
// shows the error box and leaves the window, its panel and its picture
// exactly as they were.
void WindowSetupTest::badTextChangesNothing() {
    QFETCH(bool, inTowerBox);
    QFETCH(QString, text);
    GameFixture f;
    // Only the test's own steps may change the game while the box is open.
    f.control<QTimer>("MTimer")->stop();
    f.control<QTimer>("PTimer")->stop();
    f->edtTower.SetText("13");
    f->FormCreate();
    f->MTimerTimer();
    f->FormMouseDown(mbLeft, 85, game.stackTop);
    QVERIFY(!game.readyToPick);
    f.desktopWindow().move(200, 150);
    f.desktopWindow().resize(600, 450);
    QTest::qWait(20);
    const GameState before = game;
    const QPoint place = f.desktopWindow().pos();
    const QSize size = f.desktopWindow().size();
    const QRect panel = f.control<PanelFrame>("pnlMain")->geometry();
    const std::vector<Color> picture = pixelsOf(f->canvas);

    (inTowerBox ? f->edtTower : f->edtDelay).SetText(text.toStdString());
    const ErrorBox box = catchErrorBox(
        [&] { QTest::mouseClick(f.control<QPushButton>("BBReset"), Qt::LeftButton); });
    QVERIFY(box.shown);
    QCOMPARE(box.title, QString("tavik"));
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.buttons, int(QMessageBox::Ok));
    QCOMPARE(box.text, QString("'%1' は整数ではありません.").arg(text));

    QVERIFY(game == before);
    QCOMPARE(f.desktopWindow().pos(), place);
    QCOMPARE(f.desktopWindow().size(), size);
    QCOMPARE(f.control<PanelFrame>("pnlMain")->geometry(), panel);
    QVERIFY(pixelsOf(f->canvas) == picture);
}

TAVIK_TEST_MAIN(WindowSetupTest)
#include "test_window_setup.moc"
