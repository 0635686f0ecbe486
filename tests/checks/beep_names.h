#pragma once
// The sounds of a test, as words that a failure message can show.

#include <string>
#include <vector>

// The kinds in order, as "asterisk" and "exclamation" (any other kind in
// hexadecimal), separated by blanks.
std::string beepNames(const std::vector<unsigned>& kinds);
