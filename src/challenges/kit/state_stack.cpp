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

void OWS::PushState(std::unique_ptr<State> s) {
  if (state) {
    state_stack.push_back(std::move(state));
    state_stack.back()->Pause();
  }
  state = std::move(s);
  state->parent = this;
  state->Start();
}

void OWS::PopState() {
  if (!state) return;
  state->End();
  ended.push_back(std::move(state));
  if (state_stack.empty()) return;
  state = std::move(state_stack.back());
  state_stack.pop_back();
  state->Resume();
}

void OWS::ChangeState(std::unique_ptr<State> s) {
  s->parent = this;
  if (state) {
    state->End();
    ended.push_back(std::move(state));
  }
  s->Start();
  state = std::move(s);
}

void OWS::Update() {
  if (state) state->Update();
  ended.clear();
}

}  // namespace brinko::kit
