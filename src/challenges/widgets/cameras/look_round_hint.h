#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// On the camera of a game that is looked round in. Where the device has nothing to look round
/// with but a finger, it shows a hand that drags across the view, from its first frame until the
/// view has turned, `End` is called or the component goes.
class LookRoundHint final : public Component {
 public:
  /// How far the view turns, in degrees, before the child is taken to know.
  static constexpr float kTurned = 10;

  /// Whether the hand is showing.
  bool Showing() const { return static_cast<bool>(hand); }
  void End();

  void Start() override;
  void Update() override;
  void OnDestroy() override { End(); }

 private:
  Ref<Object> hand;
  Quat shownAt = kNoRotation;
};

}  // namespace brinko
