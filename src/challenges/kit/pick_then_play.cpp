/*
 * Takes a pick from the grid to its play and back, with two flags and one waiting task as its
 * state. `Picked` has the grid say the option, then goes to `PlayNow` at once or by way of
 * `SayThenPlay`. Both the exit button's callback and `Pick` drop a pick that still waits.
 */
#include "challenges/kit/pick_then_play.h"

#include "challenges/framework/challenge_session.h"

namespace brinko::kit {

void PickThenPlay::Picked(PickGrid& grid, const std::string& option, Asset<AudioClip> clip,
                          Repick repick) {
  Picked(grid, option, std::move(clip), Step{.repick = repick});
}

void PickThenPlay::Picked(PickGrid& grid, const std::string& option, Asset<AudioClip> clip,
                          const Step& step) {
  if (picking && step.repick == Repick::Ignored) return;
  // Two picks that both went on would start two plays, one over the other.
  pickTask.Stop();
  picking = true;
  if (step.opensAtPick) {
    // Noted already here, as the exit button may close the play before `PlayNow` runs.
    pickedFrom = &grid;
    Play();
  }
  if (step.hidesAtPick) grid.ShowPicks(false);
  const float voice = grid.SayPick(option, std::move(clip));
  // With a pause of 1 and a voice of 2 seconds the wait is 3, or 1 with `fromPick`.
  const float seconds = step.pause + (step.fromPick ? 0 : voice);
  if (seconds <= 0) return PlayNow(grid, option);
  pickTask = Run(SayThenPlay(grid, option, seconds));
}

// `option` is a copy, since the caller's string may be gone when the wait ends; `grid` must
// outlive the wait.
Task PickThenPlay::SayThenPlay(PickGrid& grid, std::string option, float seconds) {
  co_await Seconds(seconds);
  PlayNow(grid, option);
}

void PickThenPlay::PlayNow(PickGrid& grid, const std::string& option) {
  grid.ShowPicks(false);
  pickedFrom = &grid;
  picking = false;
  Play();
  PlayPicked(option);
}

void PickThenPlay::Play() {
  // With `opensAtPick` this is called twice for one pick, and the second call must not open
  // another view.
  if (std::exchange(playing, true)) return;
  ChallengeSession::OpenView(*this, [this] {
    playing = false;
    StopPicking();
    BackToPick();
    if (pickedFrom) pickedFrom->ShowPicks(true);
  });
}

void PickThenPlay::Pick() {
  playing = false;
  StopPicking();
  ChallengeSession::CloseViews(*this);
}

void PickThenPlay::StopPicking() {
  pickTask.Stop();
  picking = false;
}

}  // namespace brinko::kit
