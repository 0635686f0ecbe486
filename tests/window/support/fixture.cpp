/*
 * Puts a desktop window round a fresh game and reports how the game differs from what a test
 * expects. The constructor shows and activates the window when asked, startGame stops the window's
 * two timers before handing over to GameStart, and playFault compares sounds, held disk and counts
 * in that order, returning the first difference. catchErrorBox needs no fixture: it works on
 * whichever modal message box is active while its action runs.
 */
#include "support/fixture.h"

#include "checks/beep_names.h"
#include "checks/tower_check.h"
#include "game/state.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

GameFixture::GameFixture(Start start, std::uint32_t startTicks)
    : GameStart(DesktopWindow::Make, startTicks) {
    if (start == Start::activated) {
        desktopWindow().show();
        desktopWindow().activateWindow();
        if (!QTest::qWaitForWindowActive(&desktopWindow()))
            qFatal("the window was not activated");
    }
}

void GameFixture::startGame(const std::string& count, const std::string& delay) {
    control<QTimer>("MTimer")->stop();
    control<QTimer>("PTimer")->stop();
    GameStart::startGame(count, delay);
}

QString GameFixture::playFault(const QString& sounds, int held, const QList<int>& counts) const {
    const QString heard = QString::fromStdString(beepNames(beeps.kinds));
    if (heard != sounds)
        return QString("the sounds were '%1', not '%2'").arg(heard, sounds);
    const int heldFrom = game.readyToPick ? 0 : game.srcCol;
    if (heldFrom != held)
        return QString("the held disk is from tower %1, not %2").arg(heldFrom).arg(held);
    const QList<int> now{game.counts[1], game.counts[2], game.counts[3]};
    // The message uses value(), which gives 0 for a missing entry, so a list that is too short is
    // still reported without reading past its end.
    if (now != counts)
        return QString("the towers hold %1, %2 and %3 disks, not %4, %5 and %6")
            .arg(now[0])
            .arg(now[1])
            .arg(now[2])
            .arg(counts.value(0))
            .arg(counts.value(1))
            .arg(counts.value(2));
    // The picture is looked at only when the towers themselves show no fault.
    std::string fault = towerFault();
    if (fault.empty())
        fault = pictureFault(thanoi().canvas);
    return QString::fromStdString(fault);
}

void GameFixture::savePicture(const QString& name) {
    const QString folder = qEnvironmentVariable("TAVIK_PICTURE_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(name + ".png");
    if (!desktopWindow().grab().toImage().save(file))
        qFatal("the picture %s could not be written", qPrintable(file));
}

ErrorBox catchErrorBox(const std::function<void()>& action) {
    ErrorBox seen;
    // A modal box opened with exec() keeps action from returning, but its own event loop still
    // fires this timer, which reads the box and closes it.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Later boxes are closed too, but leave the first one's record as it is.
        if (!seen.shown) {
            seen.shown = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = static_cast<int>(box->standardButtons());
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}
