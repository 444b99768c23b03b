#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko {
class GridLayout;
class InteractiveElement;
}  // namespace brinko

namespace brinko::read_words_fl {

/// A picture and the words offered for it, the right one first; `audioId` names its word's clip
/// and the question that its answers are recorded under.
struct Question {
  std::vector<std::string_view> words;
  std::string_view audioId;
  std::string_view spriteId;
};

/// The level's questions, of which it asks `questionsCount`, in a shuffled order.
struct LevelDef {
  std::vector<Question> questionSet;
  int questionsCount = 0;
};

std::span<const LevelDef> LevelDefs();
/// Each picture with the words that its board offers.
std::vector<kit::WordRound> Rounds();

/// The child reads the words and touches the one that names the picture.
class Challenge_LIN_VIS_Read_Words_Fl_1 final : public kit::WordGame, public CardOwner {
 public:
  static constexpr int kCards = 3;

  std::array<Ref<ChallengeCard>, kCards> cards;
  Ref<Object> image;
  Ref<GridLayout> words;
  Ref<InteractiveElement> spring;
  Question current;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task Celebrate();

  std::vector<LevelDef> levelDefs;
  int dealtLevel = 0;
  int questionIndex = 0;
};

}  // namespace brinko::read_words_fl
