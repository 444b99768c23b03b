#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/word_game/country_rows.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko {
class Label;
namespace theme {
class View3D;
}
}  // namespace brinko

namespace brinko::remove_syllables {

using kit::Usage;

/// A word, and the word left when the syllables marked, at positions from 1, are taken out of it.
struct Pair {
  int level = 0;
  std::string_view full;
  std::string_view removed;
  int indicators = 0;
  std::vector<int> marked;
  Usage usage = Usage::General;
};

struct Filler {
  int level = 0;
  std::string_view id;
};

struct Variant {
  std::string_view slug;
  std::string_view card;
  std::vector<int> wins;
  std::vector<Pair> pairs;
  std::vector<Filler> fillers;
  std::string_view hub;
  TQMODE book;
};

std::span<const Variant> Variants();
/// The rows of the variant that play in the child's country.
std::vector<Pair> PairsOf(const Variant& variant, bool chile);
/// One flag an indicator, set where the syllable is taken out.
std::vector<bool> ActiveOf(const Pair& pair);
/// The activity text and clip that ask the question, by where the marked syllables lie.
std::string GetInstruction(const std::vector<bool>& active);
std::string_view GetInstructionFinish(const std::vector<bool>& active);
/// The word's syllables without the marked ones, joined.
Text Left(const Pair& pair);
std::vector<kit::WordRound> Rounds(const Variant& variant);

/// A word's 3D object and name over one circle a syllable, some marked off: the child touches, of
/// two pictures, the word left when the marked syllables are taken out.
class Challenge_LIN_VIS_Manipulation_Sylabic_1 final : public kit::WordGame, public CardOwner {
 public:
  Ref<theme::View3D> objectView;
  Ref<Label> uiTextWord;
  Ref<kit::Dealer> circles;
  Ref<kit::AnswerCards> cards;

  const Variant* variant = nullptr;
  Pair currentPair;
  std::string fillWord;

  void OnCircleTouched(int index);
  void OnTouchExperience();
  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  std::string InstructionKey() const;
  /// Notes that something is said for the seconds, and gives them back.
  float Heard(float seconds);

  std::vector<Pair> pairs;
  std::vector<bool> picked;
  std::vector<bool> fillPicked;
  Ref<Object> model;
  /// Until then, in game seconds, something is said and the circles wait.
  float saidUntil = 0;
};

}  // namespace brinko::remove_syllables
