#pragma once

// The track of stars that `kit::BaseGame::AddLevelsBar` gives, for a game that fills it itself.
// Apart from game.h, so that a change to it rebuilds only the games that use it.

#include "challenges/framework/level_track.h"
