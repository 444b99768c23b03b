#pragma once

#include <string_view>
#include <vector>

#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/kit/word_pieces/tile_row.h"
#include "games/syllable_building/kitchen/kitchen.h"

namespace brinko::kitchen {

/// A level: the words that may be asked, which are also on the plates, and others beside them.
struct KitchenLevel {
  int timesToWin = 2;
  std::vector<std::string_view> words;
  std::vector<std::string_view> fillWords;
};

/// The levels in Chile, or elsewhere.
std::vector<KitchenLevel> SyllableKitchenLevels(bool chile);
/// Each word that a level may ask: the plates of that level, of which those with its number of
/// syllables are right.
std::vector<kit::WordRound> SyllableKitchenRounds();

/// The child picks, in a kitchen, the foods whose names have the number of syllables asked, and
/// sends each into the bowl.
class Challenge_LIN_MAT_Syllable_Kitchen_1 final : public KitchenGame {
 public:
  Ref<kit::TileRow> row;
  Ref<SyllableController> syllables;
  Ref<Object> textBowl;
  SylWord questionWord;

  int Asked() const { return questionWord.GetSyllablesCount(); }
  bool CheckFood(const SylWord& word) const override;
  /// The end of a word's syllables, at the top.
  void EnableInteraction();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  void OptionGood(KitchenFoodDrag& food) override;
  void OptionBad(KitchenFoodDrag& food) override;
  void OnFoodInBowl() override;

  /// "2 Sílabas", in a colour of its own.
  void ShowCount();

  std::vector<KitchenLevel> table;
  std::vector<SylWord> words;
};

}  // namespace brinko::kitchen
