/*
 * Keeps one list of games, built on first use so that registering during static initialisation
 * finds it ready.
 */
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::kit::WordRounds {
namespace {

std::vector<Game>& Registered() {
  static std::vector<Game> games;
  return games;
}

}  // namespace

void Register(std::string slug, Source rounds) {
  Registered().push_back({std::move(slug), rounds});
}

const std::vector<Game>& All() {
  return Registered();
}

}  // namespace brinko::kit::WordRounds
