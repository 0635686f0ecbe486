// The desktop sounds: a beep returns at once and, with no sound device or
// server, the game stays silent on the terminal.

#include "core/platform.h"
#include "shell/desktop_sounds.h"
#include "support/test_main.h"

#include <QObject>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

class BeepTest : public QObject {
    Q_OBJECT

  private slots:
    void desktopSoundsPrintNothing();
};

void BeepTest::desktopSoundsPrintNothing() {
    QTemporaryFile capture;
    QVERIFY(capture.open());
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    SetBeepSink(&DesktopSounds());
    for (int i = 0; i < 20; ++i)
        MessageBeep(i % 2 ? MB_ICONASTERISK : MB_ICONEXCLAMATION);
    // Give the sound thread time to try the last one.
    QTest::qWait(300);
    MessageBeep(MB_ICONASTERISK);
    QTest::qWait(100);
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QCOMPARE(capture.readAll(), QByteArray());
}

TAVIK_TEST_MAIN(BeepTest)
#include "test_beep.moc"
