#pragma once

// The companion's voices that praise an answer or a level, or ask the child to try again. Apart
// from game.h, so that a change to them rebuilds only the games that use them.

#include "challenges/framework/congratulations.h"
