// tavik: the Tower of Hanoi under a night sky.

#include "shell/command_line.h"
#include "shell/cursor_blink.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/thanoi.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <optional>
#include <thread>

namespace {
Thanoi* hanoi = nullptr;
}

int main(int argc, char** argv) {
    // --help and --version answer without a window, and so without a display.
    if (const std::optional<int> answered = answerOwnOption(argc, argv, stdout))
        return *answered;
    // Reading the system's font configuration is the longest single step of
    // a start. It runs on a second core while the application connects to
    // the display, and is done before the first text is measured.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.join();
    // The name shows on the task bar and captions the error box; no display
    // name is set, so the window's caption stays exactly its own.
    QApplication::setApplicationName("tavik");
    QApplication::setWindowIcon(tavikIcon());
    QGuiApplication::setDesktopFileName("org.tavik.Tavik");
    installFontSubstitutes();
    CursorBlinkTimeout blinkTimeout;
    Thanoi window;
    hanoi = &window;
    hanoi->show();
    hanoi->activateWindow();
    return QApplication::exec();
}
