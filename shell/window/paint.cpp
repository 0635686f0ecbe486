// Showing the canvas: the window paints the changed part of the picture, at
// once when a long handler flushes, otherwise when the event loop gets to it.

#include "shell/window/desktop_window.h"

#include "shell/widgets/qt_color.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

void DesktopWindow::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    if (hanoi_.canvas.Blank()) {
        painter.fillRect(e->rect(), toQColor(clNavy));
        return;
    }
    const QImage picture(reinterpret_cast<const uchar*>(hanoi_.canvas.Bits()),
                         hanoi_.canvas.Width(), hanoi_.canvas.Height(), hanoi_.canvas.Width() * 4,
                         QImage::Format_RGB32);
    // On a high-density screen the picture is scaled up pixel by pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(e->rect(), picture, e->rect());
}

void DesktopWindow::resizeEvent(QResizeEvent*) {
    hanoi_.canvas.Resize(width(), height());
}

void DesktopWindow::showDamage() {
    damageQueued_ = false;
    // While a handler answers the desktop, this may come in the middle of it;
    // the handler's flushes show its drawing then, at the display's pace.
    if (hanoi_.dispatcher.Handling())
        return;
    const Canvas::Box box = hanoi_.canvas.TakeDamage();
    if (!box.empty())
        update(box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
}

void DesktopWindow::flushDamage() {
    const Canvas::Box box = hanoi_.canvas.TakeDamage();
    if (!box.empty())
        repaint(box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
}

void DesktopWindow::followScreen() {
    // A screen that does not say its rate is taken to show 60 frames a
    // second. The interval is rounded up, so no frame shows two pictures.
    const QScreen* shown = screen();
    double rate = shown ? shown->refreshRate() : 0;
    if (!(rate >= 1 && rate <= 1000))
        rate = 60;
    hanoi_.canvas.SetFrameInterval(static_cast<std::uint32_t>(std::ceil(1000 / rate)));
}
