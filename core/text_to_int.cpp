// Integer text conversion with the program's own grammar (not the toolkit's).

#include "platform.h"

#include <cstdint>

ConversionError::ConversionError(std::string text)
    : std::runtime_error("not an integer"), text_(std::move(text)) {}

namespace {

// The digit's value, or -1 when the base has no such digit: 'a' is 10, good in base 16 but -1 in
// base 10.
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

} // namespace

std::int32_t TextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        // Only a following x makes the zero a prefix; "07" stays decimal and gives 7.
        base = 16;
        i += 2;
    }
    // The magnitude may reach 2^31 for the most negative value.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    const std::size_t firstDigit = i;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        // This also rejects a blank after the number, as in "7 ".
        if (d < 0)
            throw ConversionError(std::string(text));
        magnitude = magnitude * base + d;
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is. "2147483648" throws while "-2147483648" passes, and "$FFFFFFFF" throws too instead
        // of becoming -1.
        if (magnitude > limit)
            throw ConversionError(std::string(text));
    }
    // Catches texts without a digit: an empty one, "-", "$" or "0x".
    if (i == firstDigit)
        throw ConversionError(std::string(text));
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string IntToText(std::int32_t value) {
    return std::to_string(value);
}
