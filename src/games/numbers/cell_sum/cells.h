#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::cell_sum {

class Challenge_MAT_NAT_1_Cells;

namespace Cells {

/// Half a cell of 1, in design units: the unit of the cells' distances and speeds.
inline constexpr float kUnit = 18;

/// A cell's number, size and colour, its contact with another cell and the merge of the two.
class CollisionDetector final : public Component {
 public:
  static inline bool mixingCellsSuccess = false;
  static constexpr float scaleMultiplier = 1.1f;

  Ref<Challenge_MAT_NAT_1_Cells> parent;
  Ref<Label> cellNumber;
  /// Shown between two cells about to merge; the cell's next sibling.
  Ref<Object> cellPlusSign;
  Ref<Object> colliderPos;
  int currentNumber = 0;
  int colliderNumber = 0;
  float dist = 0;
  bool removed = false;

  int Number() const;
  /// Radius, in design units.
  float Radius() const;
  void SetNumber(int n);
  void UpdateColor();
  void Kill();
  void Deselect();
  /// Being dragged, it has come over another cell.
  void Touch(CollisionDetector& other);

  void Update() override;

 private:
  Task MixMerg();
  void WaitAndMerge();

  float initialScale = 1;
  bool started = false;
};

/// Dragging a cell with the finger.
class DragObject final : public Component,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public DragHandler {
 public:
  Ref<Challenge_MAT_NAT_1_Cells> parent;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

/// The slow drift of a cell inside its container.
class Mover final : public Component {
 public:
  /// Units a second.
  float movementSpeed = 3;
  /// The margin, in units, for each unit of the cell's scale.
  static constexpr float S = 0.37f;
  bool moving = false;

  void Start() override;
  void Update() override;

 private:
  /// The container's rectangle, less the cell's margin, in its local design units.
  Rect Room() const;

  Vec2 direction{0};
};

/// The merge sound, on the container.
class CellsWatcher final : public Component {
 public:
  Ref<AudioSource> source;
  Asset<AudioClip> soundClip;

  void Update() override;
};

}  // namespace Cells
}  // namespace brinko::cell_sum
