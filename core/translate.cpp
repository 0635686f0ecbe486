// The game's own texts in the player's language, from the front end's
// translation.

#include "platform.h"

namespace {
TranslationSource source = nullptr;
}

std::string Translate(const char* context, const char* text) {
    return source ? source(context, text) : std::string(text);
}

void SetTranslationSource(TranslationSource replacement) {
    source = replacement;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string> arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character below '0' gives a negative difference, which turns into a huge unsigned
        // number and fails the range test.
        const std::size_t number = i + 1 < text.size() ? std::size_t(text[i + 1] - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= 9 && number <= arguments.size()) {
            // The argument is not scanned again, so a "%2" inside it stays.
            filled += arguments.begin()[number - 1];
            ++i;
        } else {
            // With two arguments, "%3" is copied unchanged.
            filled += text[i];
        }
    }
    return filled;
}
