#include "shell/start/application.h"

#include "core/platform.h"
#include "game/thanoi.h"
#include "shell/desktop/desktop_sounds.h"
#include "shell/desktop/event_sound_switch.h"
#include "shell/desktop/fonts.h"
#include "shell/desktop/sound_library.h"
#include "shell/desktop/time_of_day.h"
#include "shell/start/display_guard.h"
#include "shell/start/translations.h"
#include "shell/toolkit_hooks/glib_log.h"
#include "shell/toolkit_hooks/lost_display.h"
#include "shell/toolkit_hooks/lost_session_bus.h"
#include "shell/toolkit_hooks/screen_reader_status.h"
#include "shell/widgets/cursor_blink.h"
#include "shell/widgets/pictures.h"
#include "shell/window/desktop_window.h"
#include "shell/window/words.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

void SetUpApplication() {
    // No display name is set, so the window's caption stays exactly its own.
    QApplication::setApplicationName("tavik");
    QApplication::setWindowIcon(tavikIcon());
    QGuiApplication::setDesktopFileName("org.tavik.tavik");
    installFontSubstitutes();
    NameSoundApplication(Words::title().toStdString());
    OpenEventSoundSwitch();
    SetBeepSink(&DesktopSounds());
    SetTimeOfDaySource(DesktopTimeOfDay);
    // The game's own texts, in the language of the translation installed.
    SetTranslationSource([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    });
}

int RunGame(int argc, char** argv, const std::function<void(Thanoi&)>& started) {
    // The desktop's GTK theme, which gives the buttons the desktop's colours,
    // loads GTK into the game, and GTK would put an empty application of its
    // own on the accessibility bus beside the game's. Set before any thread
    // starts and before anything loads GTK.
    qputenv("NO_AT_BRIDGE", "1");
    // GLib's and libdbus's own ends at a lost session bus are not the game's.
    PlayOnAtLostSessionBus();
    // Reading the system's font configuration is the longest single step of
    // a start. It runs on a second core while the application connects to
    // the display, and is done before the first text is measured.
    std::thread fontConfiguration([] { FcInit(); });
    // What GTK and GLib say of a lost compositor or session bus, by the
    // game's rules about them.
    WriteGlibLogByGameRules();
    // A display lost, even while the application connects to it, and without
    // a display to connect to: one line and exit code 1.
    EndAtLostDisplay();
    DisplayGuard displayGuard;
    QApplication app(argc, argv);
    displayGuard.connected();
    EndAtLostXlibConnection();
    fontConfiguration.join();
    // Before the first text is looked up.
    const Translations translations(Translations::Otherwise::Japanese);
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
