#pragma once

#include <functional>
#include <string>
#include <vector>

#include "challenges/kit/base_game.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"

namespace brinko::kit {

/// The options of a pick grid, and the cards whose success gives each its stars.
struct Picks {
  std::vector<std::string> options;
  /// One per option. With none the grid finds the pictures of its own kind of option.
  std::vector<Asset<Sprite>> pictures;
  /// One per option, written under its picture. With none the cards have no caption.
  std::vector<Text> captions;
  /// An option's card is `cardPrefix` and the option in capitals, unless `cards` gives each
  /// option its own, in option order.
  std::string cardPrefix;
  std::vector<std::string> cards;
  /// The options share the one card `cardPrefix`: each option's stars are those of its question
  /// there, named by the option in lower case.
  bool starsFromOption = false;
};

/// A grid of cards that the child picks an option from. The grids of the drawing games implement
/// it; `PickThenPlay` shows and hides it and says the option picked.
class PickGrid {
 public:
  /// Lays out a card for each option; a touch on one passes its option to `onPick`.
  virtual void DealPicks(const Picks& picks, std::function<void(const std::string&)> onPick) = 0;
  /// Shows the grid, its stars brought up to date, or hides it.
  virtual void ShowPicks(bool shown) = 0;
  /// Says the option picked, with `clip`, and keeps it as the option to play. Returns how long it
  /// speaks.
  virtual float SayPick(const std::string& option, Asset<AudioClip> clip) = 0;

 protected:
  ~PickGrid() = default;
};

/// A game of two views: a grid to pick from, and the play of what was picked, such as the letter
/// that the child then traces. In the play the exit button goes back to the grid; at the grid it
/// leaves the activity.
///
///     void Game::OnCard(const std::string& letter) {
///       Picked(*grid, letter, Clips::GetLetterClip(letter));
///     }
///     void Game::PlayPicked(const std::string& letter) { StartTracing(letter); }
///     void Game::BackToPick() { StopTracing(); }
class PickThenPlay : public BaseGame {
 public:
  /// What a second pick does while the first is still being said.
  enum class Repick {
    /// It takes the first one's place.
    Replaces,
    /// It is ignored.
    Ignored,
  };

  /// How the pick step goes from the pick to the play, where a game's differs from the usual one.
  struct Step {
    Repick repick = Repick::Replaces;
    /// Seconds from the end of the voice to the play; none plays it in the frame of the pick.
    float pause = 1;
    /// The pause counts from the pick, however long the voice.
    bool fromPick = false;
    /// The play opens at the pick: the exit button then goes back to the grid at once, and the
    /// option picked is not played.
    bool opensAtPick = false;
    /// The grid hides at the pick, not when the play starts.
    bool hidesAtPick = false;

    /// The grid goes and the play opens at the pick, and `seconds` later the play starts; a
    /// second pick in between is ignored.
    static constexpr Step LeavesAtOnce(float seconds) {
      return {.repick = Repick::Ignored,
              .pause = seconds,
              .fromPick = true,
              .opensAtPick = true,
              .hidesAtPick = true};
    }
  };

  /// Whether the play is open, from `Play` until the grid shows again.
  bool IsPlaying() const { return playing; }
  /// Whether an option has been picked and its play is yet to start.
  bool IsPicking() const { return picking; }

 protected:
  /// The pick step: `grid` says `option` with `clip`, and a second after the clip has ended the
  /// grid hides, the play opens and `PlayPicked` starts it. The exit button then closes it with
  /// `BackToPick`, and the grid shows again.
  void Picked(PickGrid& grid, const std::string& option, Asset<AudioClip> clip,
              Repick repick = Repick::Replaces);
  /// The same, going from the pick to the play as `step` says.
  void Picked(PickGrid& grid, const std::string& option, Asset<AudioClip> clip, const Step& step);
  /// Starts the play of the option picked, in the frame the grid hides. A game that opens its play
  /// itself, with `Play`, has nothing to start here.
  virtual void PlayPicked(const std::string& /*option*/) {}

  /// Opens the play over the grid; the exit button then closes it with `BackToPick`. Opening it
  /// twice opens it once. `Picked` opens it itself.
  void Play();
  /// Back at the grid by the game's own doing, such as its next button: `BackToPick` is not called,
  /// a pick still waiting is let go, and the exit button leaves again.
  void Pick();
  /// The exit button has closed the play: stop it. The grid last picked from shows again after.
  virtual void BackToPick() = 0;

 private:
  Task SayThenPlay(PickGrid& grid, std::string option, float seconds);
  void PlayNow(PickGrid& grid, const std::string& option);
  void StopPicking();

  bool playing = false;
  bool picking = false;
  TaskHandle pickTask;
  PickGrid* pickedFrom = nullptr;
};

}  // namespace brinko::kit
