// A long run of random play on the real window: presses of every button
// anywhere, typing into both boxes, spinners, Reset, the solver and the
// animation tick. After every event the towers keep their rules and no error
// box is left open (a pasted megabyte is refused with one); after every solve or full redraw the
// picture agrees with the towers, wherever the moon has not painted over it since. Seeded:
// TAVIK_SOAK_SEED=n replays a run, and a failure names its seed.

#include "checks/moon_trail.h"
#include "checks/tower_check.h"
#include "game/state.h"
#include "shell/widgets/spin_button.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <random>
#include <string>

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void randomPlay();
};

namespace {

class Soak {
  public:
    Soak(GameFixture& f, unsigned seed) : f_(f), random_(seed) {}

    // One random event; returns what it was, for the failure message.
    QString step() {
        refusedPaste_.clear();
        switch (below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            return press();
        case 8:
        case 9:
            return type(below(2) ? f_.control<QLineEdit>("edtDelay")
                                 : f_.control<QLineEdit>("edtTower"));
        case 10:
            return spin();
        case 11:
            QTest::mouseClick(f_.control<QPushButton>("BBReset"), Qt::LeftButton);
            return "Reset";
        case 12:
            return solve();
        case 13:
            return enter();
        case 14:
            if (below(400) == 0) {
                // Past the box's bound: refused with the error box, once the
                // paste is over.
                refusedPaste_ = QString(1 << 20, QChar('0' + below(10)));
                QApplication::clipboard()->setText(refusedPaste_);
                f_.control<QLineEdit>("edtDelay")->selectAll();
                f_.control<QLineEdit>("edtDelay")->paste();
                QCoreApplication::sendPostedEvents();
                return "a megabyte pasted into the delay box";
            }
            return press();
        default:
            return tick();
        }
    }

    // The picture is the start position after a full redraw, and the towers'
    // own after a solve; a set-up makes it stale until the next redraw.
    bool pictureKnown() const { return known_ && !game.redrawDue; }
    // Where the moon has painted over the picture.
    const MoonTrail& moon() const { return moon_; }
    // How many solves ran to their end.
    int solves() const { return solves_; }
    // The text that the last step's paste would have made, refused by the
    // delay box as too long; empty when the step pasted nothing.
    const QString& refusedPaste() const { return refusedPaste_; }

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // The animation tick. The picture is the start position after a full
    // redraw, which is the towers' own unless the player moved a disk since
    // the set-up.
    QString tick() {
        const bool redraw = game.redrawDue;
        moon_.tick(f_.thanoi());
        if (redraw)
            known_ = game.counts[1] == game.dan;
        return "animation tick";
    }

    // Presses anywhere: on the playfield, the panel, the strip beside it and
    // far outside, sometimes while the left button is held.
    QString press() {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        const QPoint at(below(900) - 200, below(700) - 150);
        QWidget* under = f_.desktopWindow().childAt(at);
        // The solver and quitting have events of their own.
        if (under == f_.control<QPushButton>("btnAuto") ||
            under == f_.control<QPushButton>("btnExit") ||
            (under && under->parentWidget() &&
             (under->parentWidget() == f_.control<QPushButton>("btnAuto") ||
              under->parentWidget() == f_.control<QPushButton>("btnExit"))))
            return "no press";
        QWindow* window = f_.desktopWindow().windowHandle();
        const Qt::MouseButton button = buttons[below(3)];
        if (below(4) == 0) {
            const QPoint first(below(510), below(323));
            const QPoint second(below(1400) - 500, below(1000) - 300);
            // Another button while the left one is down.
            const Qt::MouseButton other = below(2) ? Qt::RightButton : Qt::MiddleButton;
            QTest::mousePress(window, Qt::LeftButton, {}, first);
            QTest::mousePress(window, other, {}, second);
            QTest::mouseRelease(window, other, {}, second);
            QTest::mouseRelease(window, Qt::LeftButton, {}, second);
            return QString("left held at (%1, %2), button %3 at (%4, %5)")
                .arg(first.x())
                .arg(first.y())
                .arg(int(other))
                .arg(second.x())
                .arg(second.y());
        }
        if (below(6) == 0)
            QTest::mouseDClick(window, button, {}, at);
        else
            QTest::mouseClick(window, button, {}, at);
        return QString("button %1 at (%2, %3)").arg(int(button)).arg(at.x()).arg(at.y());
    }

    QString type(QLineEdit* box) {
        static const char keys[] = "0123456789ax-$ ";
        box->setFocus();
        if (below(3) == 0)
            box->selectAll();
        const char key = keys[below(sizeof keys - 1)];
        // Enter in the delay box is an event of its own.
        QTest::keyClicks(box, QString(QChar(key)));
        return QString("'%1' typed into %2")
            .arg(key)
            .arg(box == f_.control<QLineEdit>("edtDelay") ? "delay" : "count");
    }

    QString spin() {
        SpinButtonWidget* spin = below(2) ? f_.control<SpinButtonWidget>("SpnBtnDan")
                                          : f_.control<SpinButtonWidget>("SpnBtnDelay");
        SpinHalf* half = below(2) ? spin->upHalf() : spin->downHalf();
        QTest::mouseClick(half, Qt::LeftButton);
        return QString("%1 %2")
            .arg(spin == f_.control<SpinButtonWidget>("SpnBtnDan") ? "count" : "delay")
            .arg(half == spin->upHalf() ? "up" : "down");
    }

    // The solver with a small count and no delay, by "自動".
    QString solve() {
        makeSolveQuick();
        const bool runs = delayTextIsNumber();
        QTest::mouseClick(f_.control<QPushButton>("btnAuto"), Qt::LeftButton);
        known_ = known_ || runs;
        solves_ += runs;
        return QString("自動 with %1 disks").arg(game.dan);
    }

    // The same by Enter in the delay box.
    QString enter() {
        makeSolveQuick();
        f_.control<QLineEdit>("edtDelay")->setFocus();
        const bool runs = delayTextIsNumber();
        QTest::keyClick(f_.control<QLineEdit>("edtDelay"), Qt::Key_Return);
        known_ = known_ || runs;
        solves_ += runs;
        return QString("Enter with %1 disks").arg(game.dan);
    }

    // A small count and, mostly, no delay; sometimes the delay box keeps
    // whatever was typed, so that a refused solve is tried too.
    void makeSolveQuick() {
        if (below(5) != 0)
            f_->edtDelay.SetText(below(2) ? "0" : "-3");
        if (game.dan > 6) {
            f_->edtTower.SetText(std::to_string(below(7)));
            QTest::mouseClick(f_.control<QPushButton>("BBReset"), Qt::LeftButton);
        }
    }

    // A solve runs, and draws the towers as they are, only when the delay
    // box holds an integer; otherwise the error box refuses it.
    bool delayTextIsNumber() const {
        try {
            TextToInt(f_->edtDelay.Text());
            return true;
        } catch (const ConversionError&) {
            return false;
        }
    }

    GameFixture& f_;
    std::mt19937 random_;
    bool known_ = false;
    int solves_ = 0;
    QString refusedPaste_;
    MoonTrail moon_;
};

// What is wrong with an error box that an event showed: its caption, and its
// text, which must name a text that is not an integer and that one of the two
// boxes holds (the first hundred characters of a longer one). Empty when
// nothing is.
QString boxFault(const ErrorBox& box, GameFixture& f, const QString& refusedPaste) {
    if (box.title != "tavik")
        return "an error box captioned " + box.title;
    const QString start = "'", end = "' は整数ではありません.";
    if (!box.text.startsWith(start) || !box.text.endsWith(end))
        return "an error box saying " + box.text;
    QString rejected = box.text.mid(start.size(), box.text.size() - start.size() - end.size());
    const bool cut = rejected.endsWith(QChar(0x2026));
    if (cut)
        rejected.chop(1);
    if (cut && refusedPaste.startsWith(rejected))
        return {};
    for (const std::string& text : {f->edtDelay.Text(), f->edtTower.Text()}) {
        const QString held = QString::fromStdString(text);
        if (cut ? held.size() > rejected.size() && held.startsWith(rejected) : held == rejected) {
            try {
                TextToInt(text);
                return "an error box for the integer " + held;
            } catch (const ConversionError&) {
                return {};
            }
        }
    }
    return "an error box for '" + rejected.left(40) + "', which no box holds";
}

} // namespace

void SoakTest::randomPlay() {
    const QByteArray given = qgetenv("TAVIK_SOAK_SEED");
    const unsigned seed = given.isEmpty() ? 20261216u : given.toUInt();
    GameFixture f;
    // The timers are stopped: the soak runs the animation tick itself.
    f.control<QTimer>("MTimer")->stop();
    f.control<QTimer>("PTimer")->stop();
    Soak soak(f, seed);
    int boxes = 0, pictures = 0;
    for (int i = 0; i < 20000; ++i) {
        QString event;
        const ErrorBox box = catchErrorBox([&] { event = soak.step(); });
        const QString where = QString("seed %1, event %2: %3").arg(seed).arg(i).arg(event);
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(where + ": a box left open"));
        if (box.shown) {
            ++boxes;
            const QString wrongBox = boxFault(box, f, soak.refusedPaste());
            QVERIFY2(wrongBox.isEmpty(), qPrintable(where + ": " + wrongBox));
        }
        QVERIFY2(f.desktopWindow().isVisible(), qPrintable(where + ": the window closed"));
        const QString fault = QString::fromStdString(towerFault());
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        if (soak.pictureKnown()) {
            ++pictures;
            const QString wrong =
                QString::fromStdString(pictureFault(f->canvas, HeldDisk::RedOrSilver, soak.moon()));
            QVERIFY2(wrong.isEmpty(), qPrintable(where + ": " + wrong));
        }
    }
    // The run played: disks picked and moved, solves, error boxes, pictures
    // checked.
    const auto heard = [&f](unsigned kind) {
        return std::count(f.beeps.kinds.begin(), f.beeps.kinds.end(), kind);
    };
    const QString played = QString("seed %1: %2 picks, %3 moves or refusals, %4 solves, %5 error "
                                   "boxes, %6 pictures checked")
                               .arg(seed)
                               .arg(heard(MB_ICONASTERISK))
                               .arg(heard(MB_ICONEXCLAMATION))
                               .arg(soak.solves())
                               .arg(boxes)
                               .arg(pictures);
    qInfo("%s", qPrintable(played));
    QVERIFY2(heard(MB_ICONASTERISK) > 0 && heard(MB_ICONEXCLAMATION) > 0 && soak.solves() > 0 &&
                 boxes > 0 && pictures > 0,
             qPrintable("the soak did not play all of it: " + played));
}

TAVIK_TEST_MAIN(SoakTest)
#include "test_soak.moc"
