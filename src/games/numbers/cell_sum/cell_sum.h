#pragma once

#include <array>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "games/numbers/cell_sum/cells.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class Canvas;
}  // namespace brinko

namespace brinko::cell_sum {

/// The numbers of the cells that a greedy join reaches nearest to `target` from the largest: what
/// must be added, as one more cell, for the target to be made; 0 when it can be made already.
int MissingForTarget(std::vector<int> numbers, int target);

/// The child joins numbered cells, which add up as they merge, until one shows the number asked.
class Challenge_MAT_NAT_1_Cells final : public kit::BaseGame, public ReadyAhead {
 public:
  static constexpr std::string_view ID_CARD = "UAC_CNPS";
  static constexpr int optionsPerLevel = 2;

  std::array<std::vector<int>, 4> levels{{{2, 3}, {4, 5, 6}, {7, 8}, {9, 10}}};
  int levelId = 0;
  int opId = 0;
  int targetValue = 5;
  bool levComp = false;
  Ref<Cells::DragObject> dragging;
  bool mixingCells = false;
  bool dragged = false;
  Ref<Object> CellsContainer;
  /// A cell, with its "Body", "Text" and "Plus" sign; inactive.
  Ref<Object> MetaBallPrefab;
  Ref<Object> handHint1;
  Ref<Object> handHint2;
  Ref<Canvas> canvas;

  /// The live cells, in the order made.
  std::vector<Ref<Cells::CollisionDetector>> LiveCells() const;
  /// Whether a number is being asked and its cells can be joined.
  bool IsAsking() const { return asking && !levComp; }

  void Spawn(int n, int rmax, const Cells::CollisionDetector* source);
  void OnNumberCompleted();
  void IncorrectSum(Cells::CollisionDetector& cell);
  void AmountCheck();

  void MakeReady() override;
  void Start() override;
  void Update() override;

 private:
  Vec3 FreePlace(Vec2 room) const;
  void NewOption();
  void CleanCells();
  Task PlayIntro();
  Task NextNumber();
  Task EndNumber();
  Task EndLevel();
  Task ShowHint(Ref<Object> a, Ref<Object> b);

  VFS vfs;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> effects;
  std::vector<Asset<AudioClip>> numberLines;
  bool asking = false;
};

}  // namespace brinko::cell_sum
