#include "shell/window/error_box.h"

#include "shell/window/window_box.h"
#include "shell/window/words.h"

#include <QApplication>

namespace {

// Longer rejected texts are shown cut short, with an ellipsis: laying out a
// pasted megabyte would freeze the game for seconds behind an endless box.
constexpr qsizetype shownLength = 100;

} // namespace

void ShowConversionError(QWidget* window, const std::string& rejected) {
    QString shown = QString::fromStdString(rejected);
    if (shown.size() > shownLength)
        shown = shown.left(shownLength) + QChar(0x2026);
    ShowWindowBox(window, QStringLiteral("errorBox"), QMessageBox::Critical,
                  QApplication::applicationName(), Words::notAnInteger(shown));
}
