#pragma once

#include <span>

#include "challenges/kit/game.h"
#include "core/modes.h"
#include "games/syllables/word_pool.h"

namespace brinko::syllable_positions {

using syllable_games::Ids;

enum class SYLLABLE_LOCATION { initial, medial, final };

std::string_view NameOf(SYLLABLE_LOCATION location);
Text SyllableAt(const SylWord& word, SYLLABLE_LOCATION location);

/// A list for each level.
struct Content {
  std::vector<Ids> targets;
  std::vector<Ids> distractors;
};

struct Variant {
  std::string slug;
  std::string scene;
  SYLLABLE_LOCATION location;
  /// Of its achievement card.
  std::string code;
  std::vector<int> timesToWin;
  std::vector<int> cardsPerLevel;
  /// For the child's country, and different in each play.
  Content (*draw)();
  std::vector<ActivityHub> hubs;
  std::vector<BOOK_TQ> books;
};

std::span<const Variant> Variants();

}  // namespace brinko::syllable_positions
