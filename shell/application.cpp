#include "shell/application.h"

#include "core/platform.h"
#include "game/thanoi.h"
#include "shell/cursor_blink.h"
#include "shell/desktop_sounds.h"
#include "shell/display_guard.h"
#include "shell/fonts.h"
#include "shell/lost_display.h"
#include "shell/pictures.h"
#include "shell/screen_reader_status.h"
#include "shell/time_of_day.h"
#include "shell/window.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

void SetUpApplication() {
    // No display name is set, so the window's caption stays exactly its own.
    QApplication::setApplicationName("tavik");
    QApplication::setWindowIcon(tavikIcon());
    QGuiApplication::setDesktopFileName("org.tavik.tavik");
    installFontSubstitutes();
    SetBeepSink(&DesktopSounds());
    SetTimeOfDaySource(DesktopTimeOfDay);
}

int RunGame(int argc, char** argv, const std::function<void(Thanoi&)>& started) {
    // The desktop's GTK theme, which gives the buttons the desktop's colours,
    // loads GTK into the game, and GTK would put an empty application of its
    // own on the accessibility bus beside the game's. Set before any thread
    // starts and before anything loads GTK.
    qputenv("NO_AT_BRIDGE", "1");
    // Reading the system's font configuration is the longest single step of
    // a start. It runs on a second core while the application connects to
    // the display, and is done before the first text is measured.
    std::thread fontConfiguration([] { FcInit(); });
    // Without a display to connect to, one line and exit code 1.
    DisplayGuard displayGuard;
    QApplication app(argc, argv);
    displayGuard.connected();
    EndAtLostDisplay();
    fontConfiguration.join();
    SetUpApplication();
    ScreenReaderStatus screenReaderStatus;
    CursorBlinkTimeout blinkTimeout;
    // The one main window, for as long as the event loop runs.
    Thanoi hanoi(DesktopWindow::Make);
    DesktopWindow& shown = desktopWindowOf(hanoi);
    shown.show();
    screenReaderStatus.windowShown();
    shown.activateWindow();
    if (started)
        started(hanoi);
    return QApplication::exec();
}
