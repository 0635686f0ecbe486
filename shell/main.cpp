// tavik: the Tower of Hanoi under a night sky.

#include "shell/cursor_blink.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/thanoi.h"

#include <QApplication>

namespace {
Thanoi* hanoi = nullptr;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
