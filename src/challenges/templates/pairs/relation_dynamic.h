#pragma once

#include "challenges/templates/parts/circle_handle.h"
#include "challenges/templates/parts/static_grid_layout.h"
#include "challenges/templates/runner/challenge_dynamic.h"

namespace brinko {

/// The child draws a line from each handle to its partner in the other column.
class RelationDynamic : public ChallengeDynamic {
 public:
  int optionCount = 0;
  /// A handle says its word when a line starts on it or reaches it.
  bool playSoundOnDrag = true;
  std::vector<Ref<CircleHandle>> handles;

  void Build(int pairs);
  int GetTotalOptions() override { return optionCount; }
  void Cleanup() override;
  void Update() override;

 protected:
  CircleHandle& AddHandle(bool isLeft);
  /// With the handles that have been added.
  void NewGame();
  virtual Task RightOptionAnim();

  Ref<Object> board;
  Ref<CircleHandle> startHandle;

 private:
  void StartDrag(CircleHandle& handle);
  void EnterDrag(CircleHandle& handle);
  void ExitDrag(CircleHandle& handle);
  void LayLine();
  Task EvaluateMatching();
  void FixTexts();

  Ref<StaticGridLayout> leftLayout;
  Ref<StaticGridLayout> rightLayout;
  Ref<Object> lines;
  Ref<Object> line;
  Ref<CircleHandle> endHandle;
  int optionsLeft = 0;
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

 private:
  Task RightOptionAnim() override;
};

}  // namespace brinko
