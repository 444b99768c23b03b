#pragma once

#include "challenges/templates/pairs/drag_task.h"
#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"
#include "challenges/templates/selection/selection_card.h"

namespace brinko {

/// The child drags the result of a sum or a difference into its slot. A wrong card puts the same
/// numbers off until later.
class NumberOperationDragDynamic final : public ChallengeDynamic {
 public:
  enum class Operation { Add, Sub };

  Operation operation = Operation::Add;
  /// Each operand's range, both ends included.
  int minNumber = 1;
  int maxNumber = 9;
  /// The largest wrong answer.
  int maxOutput = 20;
  std::string appleStickerId;
  OptionData optionData;
  /// Its first card is the right one.
  Ref<DragTask> task;

  int GetTotalOptions() override { return 1; }
  void Init() override;
  /// Every number from none to `maxOutput`.
  void LinesItMaySay(std::vector<Asset<AudioClip>>& lines) const override;

 private:
  void Deal();
  /// A row of the operation, from 0 at the top: a sign, a number's card, and that many apples, the
  /// last `takenAway` of them crossed out.
  Object& AddRow(int row, const Text& sign, int number, int takenAway = 0);
  Task Drop(int card);

  Ref<Object> applesC;
  int result = 0;
};

/// The companion asks how many pictures two rows have together. A question's two options are the
/// rows: a picture, and as its text how many of it there are.
class NumberSelectionAdditionDynamic final : public ChallengeDynamic {
 public:
  Banks<Question> optionBanks;
  std::vector<Ref<SelectionCard>> answers;

  void Build();
  int GetTotalOptions() override { return 1; }
  void Init() override;
  /// Every number that an answer card of its questions may show.
  void LinesItMaySay(std::vector<Asset<AudioClip>>& lines) const override;

 private:
  Task BeginGame();
  Task Select(Ref<SelectionCard> card);

  Question question;
  Ref<Object> page;
  Ref<Label> questionText;
  Ref<Speak> companionSpeak;
};

}  // namespace brinko
