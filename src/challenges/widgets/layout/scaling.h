#pragma once

#include "platform/scene/object.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"

namespace brinko {

// Each record sizes one element as a multiple of a game's block size, which is usually a quarter of
// the canvas's width. "Collider" means a 2D box on the same object, where there is one.

struct ChallengeRect {
  Ref<Object> rect;
  Vec2 multiplier{1};

  void Scale(float blockSize, bool adjustCollider = false, float colliderFactor = 0.8f) const;
};

struct ChallengeText {
  Ref<Label> text;
  float multiplier = 1;

  void Scale(float blockSize, float ratio = 8, bool adjustCollider = false) const;
  void Scale(float blockSize, std::same_as<bool> auto adjustCollider) const {
    Scale(blockSize, 8, adjustCollider);
  }
};

struct ChallengeGridLayoutGroup {
  Ref<GridLayout> layout;
  Vec2 cellsizeMultiplier{1};
  Vec2 spacingMultiplier{0};
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  /// The children's colliders become squares, whatever the shape of a cell.
  void Scale(float blockSize, bool adjustColliders = false, float colliderFactor = 0.8f) const;
};

struct ChallengeHorizontalLayoutGroup {
  Ref<RowLayout> layout;
  float spacingMultiplier = 0;
  /// The sides that are padded by the spacing.
  bool paddingTop = false;
  bool paddingBottom = false;
  bool paddingLeft = false;
  bool paddingRight = false;

  void Scale(float blockSize) const;
};

struct ChallengeVerticalLayoutGroup {
  Ref<ColumnLayout> layout;
  float spacingMultiplier = 0;

  void Scale(float blockSize) const { layout->spacing = spacingMultiplier * blockSize; }
};

/// `ScaleAll(rects, blockSize, true, 0.8f)`.
template <class Records, class... Args>
void ScaleAll(const Records& records, Args... args) {
  for (const auto& record : records) {
    record.Scale(args...);
  }
}

}  // namespace brinko
