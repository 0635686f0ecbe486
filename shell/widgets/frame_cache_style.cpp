/*
 * Keeps pictures of the line edit's frame, keyed by all that was read from the style option and
 * the paint device's pixel ratio. A frame whose key is found is copied from its picture; otherwise
 * the application's style draws it once into a new one. Other elements go straight to that style.
 */
#include "shell/widgets/frame_cache_style.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {
constexpr std::size_t keptPictures = 8;
}

FrameCacheStyle::FrameCacheStyle() : QProxyStyle(QApplication::style()->name()) {}

void FrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A widget's painter may paint on another device than the widget, as a
    // picture grabbed at another pixel ratio; the frame is drawn for that.
    const QPaintEngine* engine = painter->paintEngine();
    const qreal ratio = (engine ? engine->paintDevice() : painter->device())->devicePixelRatio();
    const Look look{frame->rect.size(),
                    frame->state,
                    frame->palette.cacheKey(),
                    frame->lineWidth,
                    frame->midLineWidth,
                    static_cast<int>(frame->features),
                    ratio};
    auto found = std::find_if(pictures_.begin(), pictures_.end(),
                              [&look](const Picture& picture) { return picture.look == look; });
    if (found == pictures_.end()) {
        // The pixmap is made in device pixels: a frame of 100 x 20 at ratio 2 takes 200 x 40, and
        // still draws as 100 x 20.
        QPixmap pixmap(frame->rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        // The key holds the frame's size but not its place, so the picture is drawn at the origin
        // to serve boxes anywhere.
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter pixmapPainter(&pixmap);
        QProxyStyle::drawPrimitive(element, &atOrigin, &pixmapPainter, widget);
        pixmapPainter.end();
        // The picture made first goes, however lately it was used, since a hit does not reorder
        // them.
        if (pictures_.size() == keptPictures)
            pictures_.pop_back();
        pictures_.push_front({look, pixmap});
        found = pictures_.begin();
    }
    painter->drawPixmap(frame->rect.topLeft(), found->pixmap);
}
