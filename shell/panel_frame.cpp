/*
 * A raised panel that paints its caption centred in bright green inside a one-pixel bevel.
 */
#include "shell/panel_frame.h"

#include "shell/fonts.h"

#include <QPainter>

PanelFrame::PanelFrame(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFont(pixelFont(faceJsMincho, 19, true));
}

void PanelFrame::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    painter.setPen(QColor(0, 255, 0));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, caption_);
    // Ended here because QFrame's paintEvent opens its own painter on this widget.
    painter.end();
    QFrame::paintEvent(e);
}
