/*
 * Turns a touch into a left or right press, chosen by readyToPick.
 */
#include "game/touch_play.h"

FieldPress TouchPress(const GameState& g, int x, int y) {
    return {g.readyToPick ? mbLeft : mbRight, x, y};
}
