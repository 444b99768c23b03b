/*
 * Runs the ordinary word behaviour first, then matches the bubbles to the animator's current
 * state.
 */
#include "experiences/catalogue/turtle.h"

#include "platform/animation/animator.h"

namespace brinko {

void Turtle::Update() {
  WordBehaviour::Update();
  if (!anim || !bubbles) return;
  if (anim->IsInState("turtle_idle")) {
    bubbles->Stop();
  } else {
    bubbles->Play();
  }
}

}  // namespace brinko
