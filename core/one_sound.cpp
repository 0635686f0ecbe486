/*
 * Tracks the playing sound by its play id, which beeps of the same kind leave alone until Ended
 * clears it.
 */
#include "one_sound.h"

#include "event_sounds.h"

namespace {
constexpr std::uint32_t retryAfterMs = 500;
}

void OneSound::Beep(unsigned kind, std::uint32_t now) {
    if (playingId_ != 0 && playingKind_ == kind)
        return;
    // Unsigned subtraction keeps the wait right when the clock wraps at 2^32.
    if (failed_ && now - failedAt_ < retryAfterMs)
        return;
    if (playingId_ != 0)
        output_.Cancel(playingId_);
    // Play ids are never 0, which stands for no sound.
    if (++lastId_ == 0)
        lastId_ = 1;
    failed_ = !output_.Start(lastId_, ThemeSoundOf(kind));
    failedAt_ = now;
    playingId_ = failed_ ? 0 : lastId_;
    playingKind_ = kind;
}

void OneSound::Ended(std::uint32_t id) {
    if (id == playingId_)
        playingId_ = 0;
}
