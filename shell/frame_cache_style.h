#pragma once
// The style of the clock boxes: the edit-box frame drawn once into a cached
// picture and copied from there. The clocks repaint every second, and the
// antialiased rounded frame costs more than all the rest of their painting.

#include <QProxyStyle>

class FrameCacheStyle : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
