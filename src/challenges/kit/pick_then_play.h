#pragma once

#include "challenges/framework/challenge.h"

namespace brinko::kit {

/// A game of two views: a grid to pick from, and the play of what was picked, such as the letter
/// that the child then traces. In the play the exit button goes back to the grid; at the grid it
/// leaves the activity.
///
///     void Game::OnPicked(const std::string& letter) {
///       Play();
///       grid->ShowGrid(false);
///       StartTracing(letter);
///     }
///     void Game::BackToPick() {
///       StopTracing();
///       grid->ShowGrid(true);
///     }
class PickThenPlay : public Challenge {
 public:
  /// Whether the play is open, from `Play` until the grid shows again.
  bool IsPlaying() const { return playing; }

 protected:
  /// Opens the play over the grid; the exit button then closes it with `BackToPick`. Opening it
  /// twice opens it once.
  void Play();
  /// Back at the grid by the game's own doing, such as its next button: `BackToPick` is not called,
  /// and the exit button leaves again.
  void Pick();
  /// The exit button has closed the play: stop it, and show the grid again.
  virtual void BackToPick() = 0;

 private:
  bool playing = false;
};

}  // namespace brinko::kit
