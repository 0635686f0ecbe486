#pragma once
// The command line, as tools have it, read before the application connects
// to a display: --help (-h) and --version (-V) are answered, Qt's own options
// (-platform NAME and the others every Qt program takes) are left to Qt, and
// anything else is refused in one line.

#include <cstdio>
#include <optional>

// The exit status of a command line that asks for no game: 0 when --help or
// --version (the first of them counts) was answered on out, 1 when that
// answer could not be written, 2 when the command line was refused, in one
// line on err that names the argument and points to --help. Nothing when the
// game is to start, every argument then left to Qt.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err);

// The exit status of a refused command line, as tools give it.
inline constexpr int refusedCommandLine = 2;
