#pragma once

// The speech banner over the game, `Banner()`, for a game that shows or hides it itself. Apart from
// game.h, so that a change to it rebuilds only the games that use it.

#include "challenges/framework/ui_companion_message.h"
