#pragma once

#include <array>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/ui/image.h"

namespace brinko::number_line_49 {

/// One stretch of the line, with its blank numbers.
struct LineQuestion {
  int start = 0;
  /// The last number of the line, included.
  int end = 0;
  /// In the order they were drawn.
  std::vector<int> missing;
  int wrongAmount = 0;
  bool picked = false;

  bool IsMissing(int number) const;
  /// The blanks and as many distractors from the line, shuffled. The last number is never one.
  std::vector<int> GetOptions() const;
};

/// Each level's three questions, whose blanks are drawn from the level's stretch without
/// replacement.
std::vector<std::array<LineQuestion, 3>> MakeQuestions();
/// The question a level asks next: the last one not yet answered, else the first.
LineQuestion& ChooseQuestion(std::array<LineQuestion, 3>& questions);

/// The child drags the missing numbers into the gaps of a number line and checks the answer.
class Challenge_MAT_VIS_Number_Sequence_49 final : public kit::TurnGame {
 public:
  Ref<Image> frame;
  Ref<kit::Dealer> cells;
  Ref<kit::Dealer> tiles;
  Ref<Object> verifyButton;
  LineQuestion* current = nullptr;
  /// Wrong checks still allowed before the answers are shown.
  int tries = 2;

  /// A number cell by its number, or absent.
  Ref<Object> Cell(int number) const;
  /// The blank of the cell, a drop zone; the number that a tile put there, a button.
  static Object& Slot(Object& cell);
  static Object& Display(Object& cell);
  /// A cell whose number has been checked right.
  static bool IsLocked(const Object& cell) { return cell.name == "correct"; }

  void DropNumber(kit::Piece& tile, Object& slot);
  void TakeNumber(Ref<Object> cell);
  void CheckCorrect();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task OnLevelWon() override;

  void PlaceTile(Object& tile, Object& cell);
  void ReturnTile(Object& cell);
  void ShowQuestionAnswer();
  Task VerifyPrompt();
  Task AfterWrong(float seconds);
  void PlayNumber(int number);

  std::vector<std::array<LineQuestion, 3>> questions;
  /// The cells of the blanks, in the order of `current->missing`.
  std::vector<Ref<Object>> blanks;
  /// Where each tile was dealt.
  std::vector<std::pair<Ref<Object>, Vec3>> homes;
  TaskHandle prompt;
  Ref<Object> revealHand;
  int framedLevel = -1;
};

}  // namespace brinko::number_line_49
