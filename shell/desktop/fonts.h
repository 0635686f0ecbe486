#pragma once
// The window's fonts: the faces it was designed with, each mapped to an
// installed IPA font, or, for captions in a script the IPA fonts do not
// cover, to an installed font that does, sized in pixels.

#include <QFont>
#include <QString>

// Maps the designed face names to the installed fonts and sets the
// application's own font; where the IPA fonts are missing, says so in one
// line on stderr, naming the Debian packages, and so too where no installed
// font has every character of the captions. captions holds every caption
// of the window, in the player's language. Call after the application object
// exists and before any control is made; a later call, for other captions,
// maps the faces anew for the controls made after it.
void installFontSubstitutes(const QString& captions);

// A font of a designed face, its character height in pixels.
QFont pixelFont(const char* face, int pixelSize, QFont::Weight weight = QFont::Normal);

// The same for the program's own captions, whose characters the face has:
// no search for fallback fonts, which costs the start-up dearly, unless the
// face is missing.
QFont captionFont(const char* face, int pixelSize, QFont::Weight weight = QFont::Normal);

inline constexpr const char* faceJsMincho = "ＪＳ明朝";
inline constexpr const char* faceMsMincho = "ＭＳ 明朝";
inline constexpr const char* faceMsGothic = "ＭＳ ゴシック";
inline constexpr const char* faceMsPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* faceJsGothic = "ＪＳゴシック";
inline constexpr const char* faceSystem = "System";
