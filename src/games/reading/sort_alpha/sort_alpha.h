#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"

namespace brinko::sort_alpha {

/// A word to sort, at a level counted from 1.
struct SortWord {
  int level = 0;
  std::string_view id;
};

std::span<const SortWord> Words();
/// The words in alphabetical order of their names in the app's language: accents and case count
/// only between names that are otherwise the same, and then the ids decide.
std::vector<std::string> AlphabeticalOrder(std::vector<std::string> ids);

/// The child drags picture cards into numbered boxes, in alphabetical order of their words. A wrong
/// drop empties every box and mixes the cards again.
class Challenge_LIN_VIS_Sort_Alpha final : public kit::TurnGame {
 public:
  Ref<kit::Dealer> cards;
  Ref<kit::Dealer> boxes;
  /// The round's words, in the order of their boxes.
  std::vector<std::string> sorted;

  void OnDrop(kit::Piece& card, Object& box);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task MixCards();

  kit::Deck<SortWord> words;
  int currentCount = 0;
  TaskHandle mixing;
};

}  // namespace brinko::sort_alpha
