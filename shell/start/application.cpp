#include "shell/start/application.h"

#include "core/platform.h"
#include "game/thanoi.h"
#include "shell/desktop/desktop_sounds.h"
#include "shell/desktop/event_sound_switch.h"
#include "shell/desktop/fonts.h"
#include "shell/desktop/sound_library.h"
#include "shell/desktop/time_of_day.h"
#include "shell/start/display_guard.h"
#include "shell/start/portal_notes.h"
#include "shell/start/translations.h"
#include "shell/toolkit_hooks/lost_display.h"
#include "shell/toolkit_hooks/screen_reader_status.h"
#include "shell/widgets/cursor_blink.h"
#include "shell/widgets/light_palette.h"
#include "shell/widgets/pictures.h"
#include "shell/window/desktop_window.h"
#include "shell/window/words.h"

#include <QApplication>
#include <QStyleHints>

#include <fontconfig/fontconfig.h>

#include <thread>

void SetUpApplication() {
    // No display name is set, so the window's caption stays exactly its own.
    QApplication::setApplicationName("tavik");
    QApplication::setWindowIcon(tavikIcon());
    QGuiApplication::setDesktopFileName("org.tavik.tavik");
    // The window is drawn to its design on every desktop, light or dark:
    // Qt's own Fusion style in its light colours, whatever style or colour
    // scheme the environment asks for (QT_STYLE_OVERRIDE, a theme plugin named
    // in QT_QPA_PLATFORMTHEME). The game's black arrows and pictures need the
    // light button faces they were drawn for, and another style's margins
    // clip the panel's captions.
    QApplication::setStyle(QStringLiteral("Fusion"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    QApplication::setPalette(lightPalette());
    installFontSubstitutes(Words::captions());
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
    // Qt alone draws the game, as the window's pictures are drawn to the
    // pixel: no theme plugin of the desktop is loaded, so neither GTK (with
    // GNOME's) nor KDE's style and colours come into the process, unless the
    // player names a theme in QT_QPA_PLATFORMTHEME, which Qt still loads.
    QGuiApplication::setDesktopSettingsAware(false);
    // Reading the system's font configuration is the longest single step of
    // a start. It runs on a second core while the application connects to
    // the display, and is done before the first text is measured.
    std::thread fontConfiguration([] { FcInit(); });
    // A display lost, even while the application connects to it, and without
    // a display to connect to: one line and exit code 1.
    EndAtLostDisplay();
    LeavePortalNotesUnsaid();
    DisplayGuard displayGuard;
    QApplication app(argc, argv);
    displayGuard.connected();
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
