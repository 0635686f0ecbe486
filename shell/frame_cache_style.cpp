#include "shell/frame_cache_style.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

void FrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Everything the frame's look depends on: size, state, colours, frame
    // widths and the pixel ratio of what is painted on; a widget's painter
    // may paint on another device than the widget, as a picture grabbed at
    // another ratio.
    const QPaintEngine* engine = painter->paintEngine();
    const qreal ratio = (engine ? engine->paintDevice() : painter->device())->devicePixelRatio();
    const QString key = QStringLiteral("tavik-edit-frame-%1x%2-%3-%4-%5-%6-%7-%8")
                            .arg(frame->rect.width())
                            .arg(frame->rect.height())
                            .arg(static_cast<uint>(frame->state))
                            .arg(frame->palette.cacheKey())
                            .arg(frame->lineWidth)
                            .arg(frame->midLineWidth)
                            .arg(static_cast<uint>(frame->features))
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(frame->rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter picturePainter(&picture);
        QProxyStyle::drawPrimitive(element, &atOrigin, &picturePainter, widget);
        picturePainter.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(frame->rect.topLeft(), picture);
}
