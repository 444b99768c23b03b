#include "challenges/kit/pick_then_play.h"

#include "challenges/framework/challenge_session.h"

namespace brinko::kit {

void PickThenPlay::Play() {
  if (std::exchange(playing, true)) return;
  ChallengeSession::OpenView(*this, [this] {
    playing = false;
    BackToPick();
  });
}

void PickThenPlay::Pick() {
  playing = false;
  ChallengeSession::CloseViews(*this);
}

}  // namespace brinko::kit
