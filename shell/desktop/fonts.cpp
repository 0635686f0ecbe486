#include "shell/desktop/fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>
#include <string>

namespace {

constexpr int messagePixelSize = 12;

// Whether the IPA faces are installed; without them the captions are drawn
// by whatever installed font has their characters.
bool ipaFacesInstalled = true;

// Says in one line which Japanese faces are missing and which Debian
// packages bring them; nothing when all are there.
void sayMissingFaces() {
    const bool gothic =
        QFontDatabase::hasFamily("IPAGothic") && QFontDatabase::hasFamily("IPAPGothic");
    const bool mincho = QFontDatabase::hasFamily("IPAMincho");
    ipaFacesInstalled = gothic && mincho;
    if (ipaFacesInstalled)
        return;
    const std::string faces = !gothic && !mincho ? "fonts IPAGothic and IPAMincho are"
                              : !gothic          ? "font IPAGothic is"
                                                 : "font IPAMincho is";
    const std::string packages = !gothic && !mincho
                                     ? "packages fonts-ipafont-gothic and fonts-ipafont-mincho"
                                 : !gothic ? "package fonts-ipafont-gothic"
                                           : "package fonts-ipafont-mincho";
    const std::string line = "tavik: the Japanese " + faces +
                             " missing, so the captions may show as boxes: install the Debian " +
                             packages + "\n";
    std::fputs(line.c_str(), stderr);
}

} // namespace

void installFontSubstitutes() {
    sayMissingFaces();
    QFont::insertSubstitution(QString::fromUtf8(faceJsMincho), "IPAMincho");
    QFont::insertSubstitution(QString::fromUtf8(faceMsMincho), "IPAMincho");
    QFont::insertSubstitution(QString::fromUtf8(faceMsGothic), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceJsGothic), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceMsPGothic), "IPAPGothic");
    QFont::insertSubstitution(QString::fromUtf8(faceSystem), "DejaVu Sans");
    // The error box speaks Japanese, and a new edit box lays out its text in
    // the application's font before it gets its own: the proportional Gothic
    // face serves both without loading another face, at the size of a
    // message box's text (9 points at 96 dots an inch), whichever size a
    // theme the player names would give.
    QApplication::setFont(pixelFont(faceMsPGothic, messagePixelSize));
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
    if (ipaFacesInstalled)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
