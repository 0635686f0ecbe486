#include "shell/start/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// The compiled translations are resources of the program.
const QString gameFolder = QStringLiteral(":/i18n");

} // namespace

Translations::Translations(Otherwise otherwise) {
    bool chosen = false;
    // Whether the locale named a language that the game has no translation
    // into, which gets English unless a later one is Japanese or translated.
    bool untranslated = false;
    // The locale's languages, most wanted first; Japanese is the game's own,
    // and C (POSIX) names none, so both keep the game's own window.
    for (const QString& name : QLocale().uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::Japanese || locale.language() == QLocale::C) {
            chosen = locale.language() == QLocale::Japanese;
            break;
        }
        if (game_.load(locale, QStringLiteral("tavik"), QStringLiteral("_"), gameFolder)) {
            language_ = game_.language().isEmpty() ? locale.language()
                                                   : QLocale(game_.language()).language();
            chosen = true;
            break;
        }
        untranslated = true;
    }
    if (!chosen && (untranslated || otherwise == Otherwise::English) &&
        game_.load(QStringLiteral("tavik_en"), gameFolder))
        language_ = QLocale::English;
    if (!game_.isEmpty())
        QCoreApplication::installTranslator(&game_);
    // Qt's own texts in the language that the locale chose; English, Qt's
    // own language, needs none, and neither does a window that stays
    // Japanese because the locale chose no language the game speaks.
    if (chosen && language_ != QLocale::English &&
        qt_.load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}
