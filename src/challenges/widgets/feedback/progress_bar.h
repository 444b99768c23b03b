#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "theme/place.h"

namespace brinko {

/// A row of circles, one for each level, joined by segments that fill step by step.
class ProgressBar final : public Component {
 public:
  float initialScale = 0.6f;
  float highlightScale = 1;
  Ref<Image> imageBackground;
  /// Segment i lies between circles i and i + 1.
  std::vector<Ref<Image>> imageProgress;
  std::vector<Ref<Image>> indicators;
  Asset<Sprite> spriteWhiteCircle;
  Asset<Sprite> spriteCurrentCircle;
  Asset<Sprite> spriteCheckedCircle;

  /// Every level then has one step. Levels count from 1, and 0 is none yet.
  void SetUp(int levels, int level);
  void SetUpLevel(int level, int steps);

  int MaxLevels() const { return Count(subLevels); }
  int CurrentLevel() const { return currentLevel; }
  int CurrentSubLevel() const { return currentSubLevel; }
  /// Both clamp.
  void SetCurrentLevel(int level);
  void SetCurrentSubLevel(int step);
  bool IsLevelEnd() const {
    return currentLevel > 0 && currentSubLevel == subLevels[currentLevel - 1];
  }

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

 private:
  void SetShown(bool shown);

  int currentLevel = 0;
  int currentSubLevel = 0;
  std::vector<int> subLevels;
};

ProgressBar& AddLevelCircles(Object& parent, std::string name, const theme::Place& place,
                             int levels = 4);

/// Shows a percentage as the size of its scrollbar's handle.
class Bar final : public Component {
 public:
  float completed = 0;

  void IncreaseBar(float percent);
  void ResetBar() { IncreaseBar(-completed); }
};

/// The two images of a place for one star.
struct ProgressBarStar {
  Ref<Image> starContainer;
  Ref<Image> starImg;
};

}  // namespace brinko
