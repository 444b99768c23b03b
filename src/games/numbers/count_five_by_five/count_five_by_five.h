#pragma once

#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/turn_game.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko::count_five_by_five {

/// What a question shows.
enum class Show {
  /// Hands of five fingers.
  Hands,
  /// Numbers counted by fives, and a gap for the next one.
  Sequence,
  /// Groups of five objects.
  Groups,
};

struct QuestionData {
  /// From 1.
  int level = 1;
  Show show = Show::Hands;
  /// Hands or groups; or the numbers before the gap.
  std::vector<int> numbers;
  std::string object;
  std::string correct;
  std::vector<std::string> wrong;

  /// The wrong options and the right one, shuffled.
  std::vector<std::string> GetOptions() const;
  /// The clips that voice the right answer: counted by fives, as "5_10_15", or after the numbers
  /// shown, as "5_10_15-20".
  std::string AnswerVoice() const;
};

std::vector<QuestionData> Questions();

/// The clips of a compound answer: it is cut at every "-" and every "_", and each piece is the
/// prefix and that piece.
std::vector<std::string> GetObjsAudio(std::string_view objs);

/// Counting by fives: the fingers of hands, the next number of a count, and groups of five.
class Challenge_MAT_VIS_Count_Five_By_Five final : public kit::TurnGame {
 public:
  Ref<kit::Dealer> pictures;
  Ref<kit::Dealer> sequence;
  Ref<kit::Dealer> options;
  QuestionData current;

  void CheckCorrect(Ref<Object> option);
  void PlayAudioOnClick(Ref<Object> number);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task OnLevelWon() override;
  std::vector<kit::Clip> Clips(std::string_view objs) const;

  kit::Deck<QuestionData> questions;
};

}  // namespace brinko::count_five_by_five
