#include "shell/toolkit_hooks/lost_display.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace {

QtMessageHandler passOn = nullptr;

void endAtLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    passOn(type, context, text);
    if (type == QtWarningMsg && (text.startsWith(QLatin1String("The X11 connection broke")) ||
                                 text.startsWith(QLatin1String("The Wayland connection broke"))))
        std::_Exit(1);
}

} // namespace

void EndAtLostDisplay() {
    passOn = qInstallMessageHandler(endAtLostDisplay);
}
