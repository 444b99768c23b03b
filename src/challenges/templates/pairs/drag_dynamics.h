#pragma once

#include "challenges/templates/pairs/drag_task.h"
#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"

namespace brinko {

/// The child drags the word of each pair onto its picture, which then gets its colours.
class DragDynamic final : public ChallengeDynamic {
 public:
  Banks<PairData> banks;
  /// A card belongs on the target of the same index.
  Ref<DragTask> task;

  void Build(int count);
  int GetTotalOptions() override { return Count(task->sources); }
  void Init() override;

 private:
  void Drop(int card, Object& target);

  std::vector<PairData> pairs;
  int missingOptions = 0;
};

/// The child drags the right word into the gap, "<word>", of each sentence.
class DragTextCompletionDynamic final : public ChallengeDynamic {
 public:
  Banks<Question> banks;
  /// The first card of each is the right one.
  std::vector<Ref<DragTask>> dragTasks;

  void Build(int sentences, int words);
  int GetTotalOptions() override { return Count(dragTasks); }
  void Init() override;

 private:
  void Drop(DragTask& task, const Question& sentence, int card);

  int missingOptions = 0;
};

}  // namespace brinko
