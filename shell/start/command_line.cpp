// --help and --version: a short usage with the playing keys, in the
// player's language, and the name and version.

#include "shell/start/command_line.h"

#include "shell/start/translations.h"
#include "shell/start/version.h"
#include "shell/window/words.h"

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace {

// The usage in the player's language, English where the locale names none
// that the game speaks. Translations live in an application, which the
// answer makes when none runs yet.
std::string usageInPlayersLanguage() {
    static int count = 1;
    static char name[] = "tavik";
    static char* arguments[] = {name, nullptr};
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application.emplace(count, arguments);
    const Translations translations(Translations::Otherwise::English);
    return Words::usage().toStdString();
}

int written(std::FILE* out, int printed) {
    return printed >= 0 && std::fflush(out) == 0 ? 0 : 1;
}

} // namespace

std::optional<int> answerOwnOption(int argc, const char* const* argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return written(out, std::fputs(usageInPlayersLanguage().c_str(), out));
        if (std::strcmp(argv[i], "--version") == 0)
            return written(out, std::fprintf(out, "tavik %s\n", TAVIK_VERSION));
    }
    return std::nullopt;
}
