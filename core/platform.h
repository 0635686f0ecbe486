#pragma once
// The operations that the game, scene and panel code call by name: sounds,
// the tick counter, text conversion, the pseudo-random generator, the time of
// day and the translation of the game's own texts. None of them needs a
// toolkit or the sound library; where the desktop is needed (sounds, the
// locale's time, the player's language), the front end installs it.

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// Sound kinds of MessageBeep.
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;

// Plays the sound of the given kind through the installed sink; returns at
// once. Without a sink it is silent.
void MessageBeep(unsigned kind);

// Where beeps go: the front end installs its sounds, the desktop's event
// sounds or a recording sink.
class BeepSink {
  public:
    virtual ~BeepSink() = default;
    virtual void Play(unsigned kind) = 0;
};
// Installs a sink (nullptr for none); returns the one before.
BeepSink* SetBeepSink(BeepSink* sink);

// Milliseconds of the system's monotonic clock, wrapping at 2^32: what
// GetTickCount reads unless a test replaced its source, and what the sound
// thread times itself by, whatever a test set.
std::uint32_t SteadyMilliseconds();
// Milliseconds of a monotonic clock, wrapping at 2^32.
std::uint32_t GetTickCount();
// Replaces the clock (nullptr restores the real one), so that tests can set it.
using TickSource = std::uint32_t (*)();
void SetTickSource(TickSource source);

// Raised when a box's text is not an integer; carries the rejected text.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string text);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// A signed 32-bit integer from text: optional leading blanks, an optional
// sign, then decimal digits, or hexadecimal digits after "$", "x" or "0x"
// (x in either case); nothing may follow. Throws ConversionError otherwise.
std::int32_t TextToInt(std::string_view text);
// Decimal text of an integer.
std::string IntToText(std::int32_t value);

// A pseudo-random integer in 0 .. range - 1 from a 32-bit linear
// congruential generator whose seed is 0 when the process starts.
std::int32_t RandomBelow(std::int32_t range);
std::uint32_t RandomSeed();
void SetRandomSeed(std::uint32_t seed);

// The current local time of day in the locale's long time format: hour,
// minutes and seconds, with the locale's separator, clock and marker. The
// front end installs where it comes from; without a source it is empty.
std::string TimeOfDayText();
using TimeOfDaySource = std::string (*)();
void SetTimeOfDaySource(TimeOfDaySource source);

// A text of the game's own, in the game's Japanese, in the player's language
// where the front end installs a translation: the translation of text in its
// context, or text itself. The text is a literal, so that Qt's lupdate finds
// it (it is told that Translate is a translate function); a placeholder %1,
// %2, … in it is filled by FillIn.
std::string Translate(const char* context, const char* text);
using TranslationSource = std::string (*)(const char* context, const char* text);
void SetTranslationSource(TranslationSource source);
// text with each %1, %2, … up to %9 replaced by the argument of its number.
std::string FillIn(std::string_view text, std::initializer_list<std::string> arguments);
