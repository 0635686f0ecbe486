#include "shell/desktop/fonts.h"

#include <QApplication>

void installFontSubstitutes() {
    QFont::insertSubstitution(QString::fromUtf8(faceJsMincho), "IPAMincho");
    QFont::insertSubstitution(QString::fromUtf8(faceMsMincho), "IPAMincho");
    QFont::insertSubstitution(QString::fromUtf8(faceMsGothic), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceJsGothic), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceMsPGothic), "IPAPGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceSystem), "DejaVu Sans");
    // The error box speaks Japanese, and a new edit box lays out its text in
    // the application's font before it gets its own: the proportional Gothic
    // face, at the desktop's size, serves both without loading another face.
    QFont appFont = QApplication::font();
    appFont.setFamily(QFont::substitute(QString::fromUtf8(faceMsPGothic)));
    appFont.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(appFont);
}

// The font is asked for by the installed face's name: asked for by a designed
// name, which no installed font has, the font database would first search the
// whole system for a near match. The IPA faces carry their own hinting, which
// draws the panel's small text sharp; the automatic hinter would instead read
// some eighty sample glyphs of every face it meets, megabytes of font pages.
QFont pixelFont(const char* face, int pixelSize, QFont::Weight weight) {
    QFont font(QFont::substitute(QString::fromUtf8(face)));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont captionFont(const char* face, int pixelSize, QFont::Weight weight) {
    QFont font = pixelFont(face, pixelSize, weight);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
