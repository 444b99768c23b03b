#pragma once

#include "platform/scene/object.h"

namespace brinko {

class LevelTrack;

/// The progress bar of a challenge of several scenes: each completed task adds its share of a
/// scene, and a star lights up at each quarter.
class LevelBarChallengeByScenes final : public Component {
 public:
  static constexpr float fill_time = 0.5f;

  Ref<LevelTrack> track;

  /// Adds one task when the controller's `fromInteraction` is set, and clears that.
  void SetProgress();
  void ResetLevelBar();
  /// Until the next reset, one level takes the whole track.
  void SetOnlyOneLevel() { levelCount = 1; }
  void ShowProgressBar();
  void HideProgressBar();

  void Wake() override;
  void Update() override;

 private:
  static constexpr int kQuarters = 4;

  int levelCount = kQuarters;
  /// As shares of the track.
  float target = 0;
  float speed = 0;
};

}  // namespace brinko
