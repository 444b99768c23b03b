#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "theme/view_3d.h"

namespace brinko {
class LetterPlate;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::same_vowels {

/// A word to ask about and one with its vowels in the same order, at a level counted from 1.
struct Pair {
  int level = 0;
  std::string_view word1;
  std::string_view word2;
};

/// Every pair, in table order: each first word with each of the three others of its level.
std::vector<Pair> Pairs();
/// The words that share nothing with the level's first words, a card beside the right one.
std::vector<std::string_view> FillWordsOf(int level);
/// The vowels of a word's Spanish name, in order, without their accents.
Text VowelsOf(std::string_view id);
/// Whether a letter takes the level's highlight: its two vowels, as written, without an accent.
bool IsHighlighted(const Text& letter, int levelIndex);
std::vector<kit::WordRound> Rounds();

/// The child is shown a thing and its name, with its vowels in colour, and touches which of two
/// pictures has the same vowels in the same order.
class Challenge_LIN_VIS_Vowel_Sequence_1 final : public kit::WordGame, public CardOwner {
 public:
  Ref<theme::View3D> topView;
  Ref<theme::View3D> bottomView;
  Ref<LetterPlate> word1Plate;
  Ref<LetterPlate> word2Plate;
  Ref<kit::AnswerCards> cards;
  Ref<UIParticleSystemFX> explosion;

  Pair currentPair;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  /// From the thing's panel: says the first word, or once it is shown, the second.
  void PlayWordSound(bool second);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void ShowWord(LetterPlate& plate, std::string_view id);
  void ShowObject(theme::View3D& view, std::string_view id);
  Task CompletedAnimation(Ref<Object> card);

  std::vector<Pair> pairs;
  std::vector<std::string> wordsHistory;
  std::vector<std::string> fillersUsed;
};

}  // namespace brinko::same_vowels
