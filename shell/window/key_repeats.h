#pragma once
// A key held down acts once. A key whose press a shortcut took (the playing
// keys, F1 to F3, a box's closing keys) or that started a solve (Enter in
// the delay box) repeats nothing while it is held: its repeats reach neither
// a shortcut nor a box, so they act on nothing and type nothing, even when
// Ctrl is let go before the key.
//
// Which press is a repeat: one that the toolkit marks (isAutoRepeat); one of
// a key that has not been released since it was pressed (the X server's
// repeats as a client that asked for them without releases gets them); and
// one at the very time of the release before it. A key not released since
// counts as held for as long as its presses come no further apart than the X
// server's repeats ever do: a release that never reached the window (a box
// closed by it, a screen reader's bridge that gave the key back without it)
// would otherwise drop every later press of the key. The X server sends each
// repeat as a release and a press at the same time, and the toolkit tells
// the pair from a real release by the press waiting behind it; a press that
// has not come in yet when the release is read makes a real-looking release,
// and a shortcut would act again.

#include <QObject>

#include <cstdint>
#include <map>

class QKeyEvent;

class KeyRepeats : public QObject {
  public:
    explicit KeyRepeats(QObject* parent);
    // The key of this press acts once: its repeats are dropped until it is
    // released.
    void taken(const QKeyEvent& press);
    // The key of this press repeats as before.
    void forget(const QKeyEvent& press);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // A key by its scan code, or its key where there is none.
    static int keyOf(const QKeyEvent& e);
    bool isRepeat(const QKeyEvent& press) const;

    struct Taken {
        bool released = false;
        std::uint64_t releasedAt = 0;
        // The time of the key's last press, taken or repeated; 0: unknown.
        std::uint64_t pressedAt = 0;
    };
    // The keys taken, by keyOf, until a press of theirs that is no repeat.
    std::map<int, Taken> taken_;
    // The key of the press that a shortcut is being found for, and its time.
    int pressing_ = 0;
    std::uint64_t pressingAt_ = 0;
    // The key whose press is dropped after its shortcut's turn was.
    int dropPress_ = 0;
};
