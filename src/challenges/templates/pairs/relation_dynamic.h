#pragma once

#include "challenges/templates/parts/static_grid_layout.h"
#include "challenges/templates/relation/join_line.h"
#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"

namespace brinko {

/// The child draws a line from each handle to its partner in the other column.
class RelationDynamic : public ChallengeDynamic {
 public:
  int optionCount = 0;
  std::vector<Ref<CircleHandle>> handles;

  void Build(int pairs);
  int GetTotalOptions() override { return optionCount; }
  void Cleanup() override;

 protected:
  CircleHandle& AddHandle(bool isLeft);
  /// With the handles that have been added.
  void NewGame();
  virtual Task RightOptionAnim(Ref<CircleHandle> end);

  Ref<Object> board;

 private:
  Task EvaluateMatching(Ref<CircleHandle> start, Ref<CircleHandle> end);
  void FixTexts();

  Ref<StaticGridLayout> leftLayout;
  Ref<StaticGridLayout> rightLayout;
  Ref<JoinLine> joinLine;
  int optionsLeft = 0;
  /// Lines whose verdict is still playing.
  int judging = 0;
};

/// Takes its pairs from banks.
class PairRelationDynamic : public RelationDynamic {
 public:
  Banks<PairData> banks;
  /// The pictures of each pair are tinted alike.
  bool randomizeColor = false;
  bool useExclusion = true;
  /// Unless empty, the question that every answer counts on.
  std::string uniqueOption;

  void Init() override;
};

/// After each right line the board gives way to the model named by the pair's question.
class RelationDynamicJoinObject3D final : public PairRelationDynamic {
 public:
  float showObjectDuration = 2;

  /// Deals the pairs, and holds the models that a right line may show, hidden, so that they are
  /// made ready before one shows.
  void Init() override;
  void Cleanup() override;

 private:
  Task RightOptionAnim(Ref<CircleHandle> end) override;

  Ref<Object> modelsAhead;
};

}  // namespace brinko
