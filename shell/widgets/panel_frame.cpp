#include "shell/widgets/panel_frame.h"

#include "shell/desktop/fonts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

PanelFrame::PanelFrame(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFont(captionFont(faceJsMincho, 19, QFont::Bold));
    captionSize_ = fontMetrics().boundingRect(caption_).size() + QSize(2, 2);
}

void PanelFrame::paintEvent(QPaintEvent* e) {
    // The clocks repaint every second through the panel; the caption and the
    // bevel are drawn only when their part of the panel is to be painted.
    const QRect caption =
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, captionSize_, rect());
    if (e->region().intersects(caption)) {
        QPainter painter(this);
        painter.setPen(QColor(0, 255, 0));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
    // The bevel lies along the edges; the clocks' boxes lie well inside them.
    if (!contentsRect().contains(e->region().boundingRect()))
        QFrame::paintEvent(e);
}
