#include "core/one_sound.h"

#include "core/platform.h"

void OneSound::Beep(unsigned kind) {
    if (playingId_ != 0 && playingKind_ == kind)
        return;
    if (playingId_ != 0)
        output_.Cancel(playingId_);
    // Play ids are never 0, which stands for no sound.
    if (++lastId_ == 0)
        lastId_ = 1;
    const char* event = kind == MB_ICONEXCLAMATION ? "dialog-warning" : "dialog-information";
    if (output_.Start(lastId_, event)) {
        playingId_ = lastId_;
        playingKind_ = kind;
    } else {
        playingId_ = 0;
    }
}

void OneSound::Ended(std::uint32_t id) {
    if (id == playingId_)
        playingId_ = 0;
}
