/*
 * Enters the designed face names in Qt's process-wide substitution table, so that fonts built here
 * under those names resolve to IPA or DejaVu families.
 */
#include "shell/fonts.h"

void installFontSubstitutes() {
    QFont::insertSubstitution(QString::fromUtf8(faceJsMincho), "IPAMincho");
    QFont::insertSubstitution(QString::fromUtf8(faceMsMincho), "IPAMincho");
    QFont::insertSubstitution(QString::fromUtf8(faceMsGothic), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceJsGothic), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceMsPGothic), "IPAPGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceSystem), "DejaVu Sans");
}

QFont pixelFont(const char* face, int pixelSize, bool bold) {
    QFont font(QString::fromUtf8(face));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont captionFont(const char* face, int pixelSize, bool bold) {
    QFont font = pixelFont(face, pixelSize, bold);
    // With merging off, Qt tries no fallback font for a character the face lacks and draws a box
    // instead; pixelFont leaves merging on.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
