#include "shell/error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Longer rejected texts are shown cut short, with an ellipsis: laying out a
// pasted megabyte would freeze the game for seconds behind an endless box.
constexpr qsizetype shownLength = 100;

} // namespace

void ShowConversionError(QWidget* window, const std::string& rejected) {
    QString shown = QString::fromStdString(rejected);
    if (shown.size() > shownLength)
        shown = shown.left(shownLength) + QChar(0x2026);
    const QString text = QString::fromUtf8("'%1' は整数ではありません.").arg(shown);
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    window);
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(QApplication::font());
    box.exec();
}
