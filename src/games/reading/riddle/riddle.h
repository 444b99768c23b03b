#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko {
class Companion_In_Canvas;
}

namespace brinko::riddle {

/// A riddle whose answer is a word, at a level counted from 1, with the wrong objects of which one
/// is offered beside the answer.
struct Riddle {
  int level = 0;
  std::string_view questionId;
  std::vector<std::string_view> options;

  /// The riddle's text and its clip.
  std::string Key() const { return fmt::format("companion_riddle_{}", questionId); }
};

std::span<const Riddle> Riddles();

/// The companion tells a riddle in a park, and the child touches the picture that solves it.
class Challenge_LIN_VIS_Riddle_1 final : public kit::TurnGame, public CardOwner {
 public:
  Ref<kit::AnswerCards> cards;
  Ref<Companion_In_Canvas> companion;
  Ref<Object> eye;
  Ref<CanvasGroup> fader;
  Riddle current;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  /// Says a line of the companion with its text in the banner, and gives its seconds.
  float Line(std::string_view key);

  kit::Deck<Riddle> riddles;
  bool firstTime = true;
};

}  // namespace brinko::riddle
