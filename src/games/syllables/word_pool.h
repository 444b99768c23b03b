#pragma once

#include <functional>

#include "challenges/kit/syllables/syl_word.h"

namespace brinko::syllable_games {

using Ids = std::vector<std::string>;

/// The word for the child's country. An empty id stands for no word.
std::string Local(std::string chile, std::string elsewhere);

/// Familiar things that the last level of a game deals as fillers, followed by `more`.
Ids LastLevelFillers(Ids more);

/// The records of a table with a list for each level.
std::vector<SylWord> WordsByLevel(const std::vector<Ids>& levels);

/// Draws different words of a level, from 1, that have not been picked, and picks them. It gives
/// fewer when too few are left, and passes over those that `isBarred` holds for.
Ids DrawFillers(std::vector<SylWord>& fillers, int level, int count,
                const std::function<bool(const SylWord&)>& isBarred = {});

}  // namespace brinko::syllable_games
