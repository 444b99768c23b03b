#include "challenges/kit/state_stack.h"

#include "platform/scene/time.h"

namespace brinko::kit {

void OWS::WaitState::Update() {
  t -= Time::Delta();
  if (t >= 0) return;
  // The callback belongs to this state, which the pop hands over to be freed after this call.
  VoidCallback done = c;
  parent->PopState();
  if (done) done();
}

}  // namespace brinko::kit
