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
    // The clocks and the moon repaint the same small boxes every second. With
    // shared-memory images, Qt's X11 back end waits for a round trip to the X
    // server before it paints over pixels the server may still be reading;
    // pixels sent inside the request need no such wait, and boxes this small
    // copy little. A setting of the user's own is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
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
