// The integer grammar of the edit boxes, and its 32-bit range.

#include "core/platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Conversion {
    const char* name;
    const char* text;
    // The smallest value is written as -2147483647 - 1 because the minus is an operator applied to
    // a literal, and 2147483648 alone does not fit a 32-bit int.
    std::int32_t value;
};

// Blanks come first, then one sign, then the hex prefix. The range applies to the signed result,
// so "-$80000000" converts although "$80000000" is among the rejections.
const Conversion conversions[] = {
    {"digits", "800", 800},
    {"zero", "0", 0},
    {"leading zeros", "0007", 7},
    {"leading blanks", "   42", 42},
    {"plus", "+13", 13},
    {"minus", "-5", -5},
    {"blanks then sign", "  -5", -5},
    {"dollar hex", "$1F", 31},
    {"x hex", "x1f", 31},
    {"X hex", "XfF", 255},
    {"0x hex", "0x10", 16},
    {"0X hex", "0XAb", 171},
    {"signed hex", "-$10", -16},
    {"signed 0x hex", "+0x7", 7},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"largest hex", "$7FFFFFFF", 2147483647},
    {"smallest hex", "-$80000000", -2147483647 - 1},
    {"zero then x is hex, not 0", "0x0", 0},
};

TEST(TextToInt, Converts) {
    for (const Conversion& c : conversions)
        EXPECT_EQ(TextToInt(c.text), c.value) << c.name;
}

struct Rejection {
    const char* name;
    const char* text;
};

// Hex digits are a magnitude, not a bit pattern: "$FFFFFFFF" is out of range rather than -1.
const Rejection rejections[] = {
    {"empty", ""},
    {"blanks only", "   "},
    {"trailing blank", "7 "},
    {"blank after sign", "- 7"},
    {"sign alone", "-"},
    {"plus alone", "+"},
    {"two signs", "--7"},
    {"letter", "a"},
    {"digits then letter", "12a"},
    {"dollar alone", "$"},
    {"x alone", "x"},
    {"0x alone", "0x"},
    {"hex digit not hex", "$G"},
    {"decimal with hex digit", "1F"},
    {"two prefixes", "0x$1"},
    {"tab is no blank", "\t7"},
    {"one past largest", "2147483648"},
    {"one past smallest", "-2147483649"},
    {"hex past largest", "$80000000"},
    {"hex all ones", "$FFFFFFFF"},
    {"decimal point", "1.5"},
    {"full-width digit", "７"},
};

// The error carries the rejected text, whole.
TEST(TextToInt, Rejects) {
    for (const Rejection& r : rejections) {
        try {
            TextToInt(r.text);
            // Reached only when no exception was thrown. It records the failure without leaving
            // the loop, so the later rows still run.
            ADD_FAILURE() << r.name << ": accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.text(), r.text) << r.name;
        }
    }
}

// A megabyte of text: zeros are still a small number, digits overflow, and
// neither takes long or keeps less than the whole text in the error.
TEST(TextToInt, HugeTexts) {
    std::string zeros(1 << 20, '0');
    // With 1048575 zeros before it, the 9 is found only if the text is read to its last character;
    // a limit on length would fail here.
    zeros.back() = '9';
    EXPECT_EQ(TextToInt(zeros), 9);
    const std::string nines(1 << 20, '9');
    try {
        TextToInt(nines);
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
        // Comparing sizes keeps a failure from printing two texts of a megabyte each.
        EXPECT_EQ(error.text().size(), nines.size());
    }
}

TEST(IntToText, Decimal) {
    const struct {
        std::int32_t value;
        // The last row has no positive counterpart in 32 bits, so a conversion that negates first
        // in that width would overflow.
        const char* text;
    } cases[] = {{0, "0"}, {1050, "1050"}, {-30, "-30"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& c : cases)
        EXPECT_EQ(IntToText(c.value), c.text);
}

} // namespace
