#pragma once

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/syllables/letter_plate.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "games/syllables/positions/position_tables.h"
#include "platform/ui/image.h"

namespace brinko::syllable_positions {

/// A worm holds up a syllable, and the child touches the picture whose word has it at the start, in
/// the middle or at the end.
class Challenge_LIN_VIS_Positions_Syllable_1 final : public kit::TurnGame, public CardOwner {
 public:
  Ref<LetterPlate> plate;
  Ref<Image> wormObject;
  Ref<Image> wormStick;
  Ref<kit::AnswerCards> cards;

  SylWord currentWord;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  /// Repeats the syllable, unless something is being said.
  void OnTouchLetter();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void PlaceMascot();
  SylWord ChooseWord();
  void DealCards();
  void PlaySyllableSound();
  Text Syllable() const { return SyllableAt(currentWord, variant->location); }
  /// The syllable as the worm's tiles show it.
  std::string ShownSyllable() const;

  const Variant* variant = nullptr;
  std::vector<SylWord> words;
  std::vector<SylWord> wordsFill;
  /// The words asked in this play, with the level in which each was.
  std::vector<SylWord> wordsHistory;
};

}  // namespace brinko::syllable_positions
