/*
 * Ties the window to the object's life: created through makeWindow, ended by Destroy.
 */
#include "game/thanoi.h"

Thanoi::Thanoi(const WindowMaker& makeWindow) {
    Create(makeWindow(*this));
}

Thanoi::~Thanoi() {
    Destroy();
}
