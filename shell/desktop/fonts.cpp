#include "shell/desktop/fonts.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int messagePixelSize = 12;

// Whether the faces that draw the captions have all their characters; if
// not, the captions are drawn by whatever installed font has them.
bool captionFacesComplete = true;

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetFree {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;
using CharSet = std::unique_ptr<FcCharSet, CharSetFree>;

CharSet charactersOf(const QString& text) {
    CharSet characters(FcCharSetCreate());
    for (const char32_t c : text.toUcs4())
        FcCharSetAddChar(characters.get(), c);
    return characters;
}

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

bool covers(const CharSet& font, const CharSet& characters) {
    return font && FcCharSetIsSubset(characters.get(), font.get());
}

// The family of the installed font that has the most of the characters, as
// fontconfig chooses it, a font of the given generic family where it can.
QString familyWith(const CharSet& characters, const char* generic, bool* complete) {
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, generic, FC_CHARSET,
                                        FcTypeCharSet, characters.get(), nullptr));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* family = nullptr;
    FcCharSet* has = nullptr;
    *complete = match && FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) == FcResultMatch &&
                FcCharSetIsSubset(characters.get(), has);
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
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

void installFontSubstitutes(const QString& captions) {
    const CharSet gothic = installedCharacters("IPAGothic");
    const CharSet proportionalGothic = installedCharacters("IPAPGothic");
    const CharSet mincho = installedCharacters("IPAMincho");
    sayMissingFaces(gothic && proportionalGothic, bool(mincho));
    const CharSet characters = charactersOf(captions);
    captionFacesComplete = covers(gothic, characters) && covers(proportionalGothic, characters) &&
                           covers(mincho, characters);
    if (captionFacesComplete || !gothic || !proportionalGothic || !mincho) {
        mapFaces("IPAMincho", "IPAGothic", "IPAPGothic");
    } else {
        // The captions are in a script that the IPA faces lack (Simplified
        // Chinese): every face is drawn by a font of that script.
        bool serifComplete = false;
        bool sansComplete = false;
        const QString serif = familyWith(characters, "serif", &serifComplete);
        const QString sans = familyWith(characters, "sans-serif", &sansComplete);
        captionFacesComplete = serifComplete && sansComplete;
        if (captionFacesComplete) {
            mapFaces(serif, sans, sans);
        } else {
            mapFaces("IPAMincho", "IPAGothic", "IPAPGothic");
            std::fputs("tavik: no installed font has every character of the captions, so some may "
                       "show as boxes: install a font of the language, such as the Debian package "
                       "fonts-wqy-microhei for Chinese\n",
                       stderr);
        }
    }
    mapFace(faceSystem, "DejaVu Sans");
    // The error box speaks the player's language, and a new edit box lays out
    // its text in the application's font before it gets its own: the
    // proportional Gothic face serves both without loading another face, at
    // the size of a message box's text (9 points at 96 dots an inch),
    // whichever size a theme the player names would give.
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
    if (captionFacesComplete)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
