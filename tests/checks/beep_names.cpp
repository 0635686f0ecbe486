/*
 * Turns the kinds of beep that a test collected into one line of words, and an empty list into an
 * empty string.
 */
#include "checks/beep_names.h"

#include "core/platform.h"

#include <cstdio>

std::string beepNames(const std::vector<unsigned>& kinds) {
    std::string names;
    for (unsigned k : kinds) {
        if (!names.empty())
            names += ' ';
        if (k == MB_ICONASTERISK) {
            names += "asterisk";
        } else if (k == MB_ICONEXCLAMATION) {
            names += "exclamation";
        } else {
            // Holds the eight digits of a 32-bit value and the terminator.
            char hex[16];
            std::snprintf(hex, sizeof hex, "%x", k);
            names += hex;
        }
    }
    return names;
}
