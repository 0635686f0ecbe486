/*
 * Defines the process's one GameState, at its defaults until FormCreate fills it.
 */
#include "game/state.h"

GameState game;
