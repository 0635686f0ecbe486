#include "shell/desktop/fonts.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Whether the IPA faces are installed; without them the captions are drawn
// by whatever installed font has their characters.
bool ipaFacesInstalled = true;

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetFree {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;
using CharSet = std::unique_ptr<FcCharSet, CharSetFree>;

// The installed font of a family and its characters, asked of fontconfig by
// the family's name in any of the languages the font names it in: the IPA
// fonts are IPAGothic and IPAゴシック, and which of the two Qt's font database
// calls a family depends on the locale's language.
CharSet installedCharacters(const char* family) {
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr));
    FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, wanted.get(), objects);
    FcObjectSetDestroy(objects);
    CharSet characters;
    FcCharSet* found = nullptr;
    if (fonts != nullptr && fonts->nfont > 0 &&
        FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &found) == FcResultMatch)
        characters.reset(FcCharSetCopy(found));
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    return characters;
}

// Says in one line which Japanese faces are missing and which Debian
// packages bring them; nothing when all are there.
void sayMissingFaces(bool gothic, bool mincho) {
    if (gothic && mincho)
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

// Each designed face to its installed font, in place of any it had before.
void mapFace(const char* face, const QString& installed) {
    QFont::removeSubstitutions(QString::fromUtf8(face));
    QFont::insertSubstitution(QString::fromUtf8(face), installed);
}

void mapFaces(const QString& mincho, const QString& gothic, const QString& proportionalGothic) {
    mapFace(faceJsMincho, mincho);
    mapFace(faceMsMincho, mincho);
    mapFace(faceMsGothic, gothic);
    mapFace(faceJsGothic, gothic);
    mapFace(faceMsPGothic, proportionalGothic);
}

} // namespace

void installFontSubstitutes() {
    const bool gothic = installedCharacters("IPAGothic") && installedCharacters("IPAPGothic");
    const bool mincho = bool(installedCharacters("IPAMincho"));
    sayMissingFaces(gothic, mincho);
    ipaFacesInstalled = gothic && mincho;
    mapFaces("IPAMincho", "IPAGothic", "IPAPGothic");
    mapFace(faceSystem, "DejaVu Sans");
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
    if (ipaFacesInstalled)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
