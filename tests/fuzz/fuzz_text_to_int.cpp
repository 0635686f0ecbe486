// Fuzzes the integer grammar of the edit boxes: no input may crash it or
// trip a sanitizer, and every answer must agree with a plain reference
// parser written here another way.

#include "core/platform.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isDigitOf(char c, int base) {
    if (c >= '0' && c <= '9')
        return true;
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// The value the text stands for, or nothing when it is no integer or out
// of the signed 32-bit range.
std::optional<std::int64_t> reference(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(i);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (!isDigitOf(c, base))
            return std::nullopt;
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos)
        return 0;
    text.remove_prefix(first);
    if (text.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    const std::int64_t magnitude = std::stoll(std::string(text), nullptr, base);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> expected = reference(text);
    try {
        const std::int32_t value = TextToInt(text);
        if (!expected || *expected != value)
            std::abort();
    } catch (const ConversionError& error) {
        if (expected || error.text() != text)
            std::abort();
    }
    return 0;
}
