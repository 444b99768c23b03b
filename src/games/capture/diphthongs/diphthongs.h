/*
 * Its constructor alone sets the game up; it overrides no method.
 */
#pragma once

#include "games/capture/words_game.h"

namespace brinko::capture {

class DiphthongGame final : public Challenge_Capture_Words_Generic {
 public:
  DiphthongGame();
};

}  // namespace brinko::capture
