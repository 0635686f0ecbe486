// tavik: the Tower of Hanoi under a night sky.

#include "shell/cursor_blink.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/thanoi.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {
Thanoi* hanoi = nullptr;
}

int main(int argc, char** argv) {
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
