#pragma once
// The game in the player's language: the first of the locale's languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG, as every Qt program reads
// them) that the game speaks, Japanese, its own, or one it ships a
// translation into (translations/), with Qt's own texts (the error box's
// button, the edit boxes' menu) in the same language. A locale that names
// only languages the game has no translation into gets English.

#include <QLocale>
#include <QTranslator>

class Translations {
  public:
    // The language when the locale names no language at all (C, POSIX, or
    // nothing set): the window's Japanese, as designed, or English, for the
    // answer to --help in a terminal.
    enum class Otherwise { Japanese, English };

    // Installs the translations into the application, which must exist,
    // until destroyed.
    explicit Translations(Otherwise otherwise);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

  private:
    QTranslator game_;
    QTranslator qt_;
    // The language chosen: the game's own unless a translation was found.
    QLocale::Language language_ = QLocale::Japanese;
};
