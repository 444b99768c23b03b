#pragma once

namespace brinko::kit {

/// Set by the book-fair stand's button as it opens the space syllables game, which reads it as its
/// scene starts and clears it: from the stand the game is short, and ends with a prize.
inline bool fromStandVORA = false;

}  // namespace brinko::kit
