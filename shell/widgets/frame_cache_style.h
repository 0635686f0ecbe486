#pragma once
// The style of the clock boxes: the edit-box frame drawn once into a cached
// picture and copied from there. The clocks repaint every second, and the
// antialiased rounded frame costs more than all the rest of their painting.

#include <QPixmap>
#include <QProxyStyle>

#include <deque>

class FrameCacheStyle : public QProxyStyle {
  public:
    // Draws as the application's style does.
    FrameCacheStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

  private:
    // Everything the frame's look depends on.
    struct Look {
        QSize size;
        State state;
        qint64 palette;
        int lineWidth;
        int midLineWidth;
        int features;
        qreal ratio;
        bool operator==(const Look&) const = default;
    };
    struct Picture {
        Look look;
        QPixmap pixmap;
    };

    // The few looks a box shows (with and without the focus, say), newest
    // first.
    mutable std::deque<Picture> pictures_;
};
