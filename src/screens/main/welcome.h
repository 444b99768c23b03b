#pragma once

#include "platform/scene/object.h"

namespace brinko {

class Animator;
class Speak;

/// Fills the main scene while the camera gives no picture: the companion waves, and invites the
/// child to the games. The invitation is said on each arrival in the scene, once nothing covers the
/// companion any more (the loader, a question, the downloads), so that a child who cannot read
/// hears it while looking at the green button.
class Welcome final : public Component {
 public:
  static Welcome& AddTo(Object& parent);

  void Start() override;
  void Update() override;

  /// Whether the companion is on the screen with nothing over it.
  bool InView() const;
  bool HasGreeted() const { return greeted; }

 private:
  void Greet();

  Ref<Animator> animator;
  Ref<Speak> speak;
  Ref<Object> view;
  /// How long the companion has been in view without a break.
  float inView = 0;
  bool greeted = false;
};

}  // namespace brinko
