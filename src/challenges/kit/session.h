#pragma once

// The open activity as a game sees it, `kit::BaseGame::Controller()`: its entry, the level, the
// interface's switches, the exit button's views and the activity to open next. Apart from game.h,
// so that a change to it rebuilds only the games that use it.

#include "challenges/framework/challenge_session.h"
