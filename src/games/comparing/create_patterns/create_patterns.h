#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/hand.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"

namespace brinko::create_patterns {

/// A row to continue, the options offered, and the one that continues it.
struct QuestionData {
  std::vector<std::string> pattern;
  std::vector<std::vector<std::string>> wrong;
  std::vector<std::string> correct;
  bool picked = false;

  /// The wrong options and the right one, shuffled.
  std::vector<std::vector<std::string>> GetOptions() const;
  /// An option's name: its elements joined with "-".
  static std::string NameOf(const std::vector<std::string>& elements);
  std::string GetCorrectString() const { return NameOf(correct); }
  /// What an answer is recorded under: the pattern joined with ",".
  std::string QuestionId() const;
};

/// The questions of a level, from 0, in the order made.
std::span<const QuestionData> Questions(int level);
/// The colour of an element such as "triangle_red_small", white for none; and whether it is small.
Color GetColorFromObj(const std::string& id);
bool GetIsSmall(const std::string& id);
/// The clips of an option: one for each part of each element, as "mvcpe2_square".
std::vector<std::string> GetObjsAudio(const std::string& name);

/// The child drags onto a row the option that continues its pattern: three animals, then shapes
/// that alternate, then a unit of three with small shapes.
class Challenge_MAT_VIS_Create_Patterns_Elements_2 final : public kit::TurnGame {
 public:
  Ref<Object> dropZone;
  /// The row's elements; child 0 is the template.
  Ref<Object> row;
  Ref<kit::Dealer> options;
  QuestionData current;
  /// Wrong answers left before the hand shows the answer.
  int tries = 2;

  void CheckCorrect(kit::Piece& option, Object& target);
  void PlayAudioOnClick(const std::string& name);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  void AddElement(Object& parent, const std::string& id, float size, bool shown);
  std::vector<kit::Clip> Clips(const std::string& name) const;
  Task AfterWrong(float delay);

  std::vector<std::vector<QuestionData>> questions;
  int currentIndex = 0;
  bool handHint = true;
  kit::Hand hand;
  TaskHandle afterWrong;
};

}  // namespace brinko::create_patterns
