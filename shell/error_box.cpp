#include "shell/error_box.h"

#include <QApplication>
#include <QMessageBox>

void ShowConversionError(QWidget* window, const std::string& rejected) {
    const QString text =
        QString::fromUtf8("'%1' は整数ではありません.").arg(QString::fromStdString(rejected));
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    window);
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(QApplication::font());
    box.exec();
}
