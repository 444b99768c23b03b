#pragma once

// The level bar at the foot of the board, `Challenge::LevelBar()`, and the track of stars that a
// game fills itself, for a game that moves them itself. Apart from game.h, so that a change to them
// rebuilds only the games that use them.

#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/level_track.h"
