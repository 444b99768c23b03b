#include "challenges/kit/pick_then_play.h"

#include "challenges/framework/challenge_session.h"

namespace brinko::kit {

void PickThenPlay::Picked(PickGrid& grid, const std::string& option, Asset<AudioClip> clip,
                          Repick repick) {
  if (picking && repick == Repick::Ignored) return;
  // Two picks that both went on would start two plays, one over the other.
  pickTask.Stop();
  picking = true;
  const float seconds = grid.SayPick(option, std::move(clip)) + 1;
  pickTask = Run(SayThenPlay(grid, option, seconds));
}

Task PickThenPlay::SayThenPlay(PickGrid& grid, std::string option, float seconds) {
  co_await Seconds(seconds);
  grid.ShowPicks(false);
  pickedFrom = &grid;
  picking = false;
  Play();
  PlayPicked(option);
}

void PickThenPlay::Play() {
  if (std::exchange(playing, true)) return;
  ChallengeSession::OpenView(*this, [this] {
    playing = false;
    BackToPick();
    if (pickedFrom) pickedFrom->ShowPicks(true);
  });
}

void PickThenPlay::Pick() {
  playing = false;
  ChallengeSession::CloseViews(*this);
}

}  // namespace brinko::kit
