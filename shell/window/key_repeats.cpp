#include "shell/window/key_repeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyRepeats::KeyRepeats(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

int KeyRepeats::keyOf(const QKeyEvent& e) {
    return e.nativeScanCode() ? int(e.nativeScanCode()) : e.key();
}

namespace {

// The longest wait before a held key's first repeat that a desktop sets
// (the X server's own is 660 ms, GNOME's and KDE's 500 or 600 ms), with room
// for a slow delivery.
constexpr std::uint64_t longestRepeatWait = 1000;

} // namespace

void KeyRepeats::taken(const QKeyEvent& press) {
    taken_[keyOf(press)] = {false, 0, press.timestamp()};
}

void KeyRepeats::forget(const QKeyEvent& press) {
    taken_.erase(keyOf(press));
}

bool KeyRepeats::isRepeat(const QKeyEvent& press) const {
    const auto found = taken_.find(keyOf(press));
    if (found == taken_.end())
        return false;
    const Taken& t = found->second;
    // A time of 0 is none: events made by a program rather than the window
    // system.
    const bool stillHeld = !t.released && (t.pressedAt == 0 || press.timestamp() == 0 ||
                                           press.timestamp() - t.pressedAt <= longestRepeatWait);
    return press.isAutoRepeat() || stillHeld ||
           (t.releasedAt != 0 && t.releasedAt == press.timestamp());
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Shortcut) {
        // The shortcut of the press just asked about takes it.
        if (pressing_ != 0)
            taken_[pressing_] = {false, 0, pressingAt_};
        return false;
    }
    // A release is looked at wherever it comes, the window too: the release
    // of a key that closed a box comes to the box's window, which may hand
    // it to no widget once the box has gone, and the key's next press is
    // then no repeat.
    if (e->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->isAutoRepeat())
            return watched->isWidgetType() && taken_.count(keyOf(*key)) != 0;
        if (const auto found = taken_.find(keyOf(*key)); found != taken_.end())
            found->second = {true, key->timestamp()};
        return false;
    }
    // A key press comes to the focused widget twice: first as the question
    // whether the widget overrides a shortcut, then, where no shortcut took
    // it, as the press itself. Both come through the window too, which hands
    // them on: only the widget's are looked at.
    if (!watched->isWidgetType())
        return false;
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(e);
        pressing_ = keyOf(*key);
        pressingAt_ = key->timestamp();
        if (!isRepeat(*key)) {
            taken_.erase(pressing_);
            dropPress_ = 0;
            return false;
        }
        // Overridden, so that no shortcut acts; the press that follows is
        // dropped, and the key is held on from this repeat.
        taken_[pressing_].pressedAt = key->timestamp();
        dropPress_ = pressing_;
        e->accept();
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(e);
        pressing_ = 0;
        if (dropPress_ == keyOf(*key)) {
            dropPress_ = 0;
            return true;
        }
        if (!isRepeat(*key))
            return false;
        taken_[keyOf(*key)].pressedAt = key->timestamp();
        return true;
    }
    default:
        return false;
    }
}
