#pragma once

// The level bar at the foot of the board, `kit::BaseGame::LevelBar()`, for a game that moves it
// itself. Apart from game.h, so that a change to it rebuilds only the games that use it.

#include "challenges/framework/level_bar_challenge.h"
