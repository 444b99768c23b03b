#pragma once

#include <span>

#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/word_pill.h"
#include "challenges/kit/turn_game.h"
#include "games/syllables/word_pool.h"

namespace brinko::number_syllables {

struct LevelContent {
  int syllablesAsked = 0;
  std::vector<int> pots;
  /// One of these is shown, with all of the others.
  syllable_games::Ids targets;
  syllable_games::Ids others;
};

std::span<const LevelContent> Contents();

/// Beach things stand on a shelf, and the child puts the one with the asked number of syllables
/// into the pot of that number.
class Challenge_LIN_VIS_Recognize_Words_Number_Syllables_1 final : public kit::TurnGame {
 public:
  Ref<kit::Dealer> shelves;
  Ref<kit::Dealer> pills;
  Ref<kit::Dealer> pots;
  Ref<Image> imgFloor;

  /// The word that is asked for.
  std::string target;

  void PlayWordAudio(const WordPill& pill);
  void PlayBucketSound(int number);
  void OnDrop(const WordPill& pill, bool correct);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void DealPills(const LevelContent& content);
  void DealPots(const LevelContent& content);
};

}  // namespace brinko::number_syllables
