#pragma once

#include <string>
#include <vector>

namespace brinko::kit {

/// A round of a word game as its board can deal it, worked out from the game's own rows and rules
/// in Spanish: what the child can choose, which of that is right, and what the round shows and
/// says. One test plays through the rounds of every word game.
struct WordRound {
  /// Names the round in a failure, as "level 2 spider".
  std::string label;
  std::vector<std::string> options;
  std::vector<std::string> right;
  /// How many right answers the round asks for.
  int needed = 1;
  /// Names in the game's picture lookup, and in its sound lookup.
  std::vector<std::string> pictures;
  std::vector<std::string> clips;
};

/// Each word game gives its rounds from its own file, beside its entry.
namespace WordRounds {

using Source = std::vector<WordRound> (*)();

struct Game {
  std::string slug;
  Source rounds;
};

void Register(std::string slug, Source rounds);
/// In the order registered.
const std::vector<Game>& All();

}  // namespace WordRounds

}  // namespace brinko::kit
