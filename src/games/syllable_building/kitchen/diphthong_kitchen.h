#pragma once

#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_rounds.h"
#include "games/syllable_building/kitchen/kitchen.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::kitchen {

struct DiphthongLevel {
  int timesToWin = 0;
  /// With a diphthong in their names, and without.
  std::vector<std::string_view> words;
  std::vector<std::string_view> fillWords;
  std::string_view firstSentence;
  std::string_view secondSentence;
};

std::span<const DiphthongLevel> DiphthongLevels();
/// Each level's plates, of which the foods with a diphthong are right: all of them are asked for.
std::vector<kit::WordRound> DiphthongRounds();

/// The child makes a salad, then a dessert, of every food in the kitchen whose name has a
/// diphthong, and sends each into the bowl.
class Challenge_LIN_KIN_Kitchen_Words_Diphthongs_1 final : public KitchenGame {
 public:
  Ref<Object> topTextRect;
  Ref<Label> topText;
  /// The foods in the bowl in this level.
  std::vector<FoodReady> foodsHistory;

  bool CheckFood(const SylWord& word) const override;
  void OnFirstTap(KitchenFoodDrag& food) override;
  void OnChosen(KitchenFoodDrag& food) override;
  void ShowTopText(bool show, const std::string& id);
  void HighlightDiptongOnTop(const SylWord& word);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  void OptionGood(KitchenFoodDrag& food) override;
  void OptionBad(KitchenFoodDrag& food) override;
  void OnFoodInBowl() override;
  FoodPlacing PlacingOf(std::string_view id) const override;
  void ShowCorrect();
};

}  // namespace brinko::kitchen
