#pragma once

#include "platform/scene/object.h"

namespace brinko {

class Animator;
class Speak;

/// Fills the main scene while the camera gives no picture: the companion waves, and invites the
/// child to the games.
class Welcome final : public Component {
 public:
  static Welcome& AddTo(Object& parent);

  void Start() override;

 private:
  void Greet();

  Ref<Animator> animator;
  Ref<Speak> speak;
};

}  // namespace brinko
