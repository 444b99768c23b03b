#pragma once

#include <vector>

#include "challenges/kit/turn_game.h"

namespace brinko::kit {

/// A game that counts its options within each level and its levels itself, and shows them on the
/// level bar. A level starts with `NewLevel`, which says what the level is about; each option is
/// dealt by `NewGame`, and a right answer ends it with `NextOption`. Once a level's options are
/// done, the overlay shows and the next level starts, or after the last one the results.
///
///     void NewLevel() override { words = Shuffled(kLevels[levelIndex]); }
///     void NewGame() override { Show(words[optionIndex]); }
///     Task Ask() override { if (optionIndex == 0) co_await Seconds(Instruct("id")); Unlock(); }
///     void OnRight() { Lock(); Record(id, true, card); NextOption(PlayRight()); }
class CounterGame : public TurnGame {
 public:
  /// From 0: the option within its level, and the level.
  int optionIndex = 0;
  int levelIndex = 0;

  /// How many options each level plays.
  int OptionsPerLevel(int level) const { return levels[level].timesToWin; }
  /// The very first option of the game, where a hint shows.
  bool FirstOption() const { return optionIndex == 0 && levelIndex == 0; }

 protected:
  /// The options of each level, which the bar shows: `{2, 2, 3}`.
  void SetOptionsPerLevel(const std::vector<int>& options) { levels = Levels(options); }

  /// Before the first option of each level is dealt.
  virtual void NewLevel() {}
  /// Deals the option `optionIndex` of the level `levelIndex`, hidden.
  virtual void NewGame() = 0;

  /// Counts the option on the level bar and goes on to the next after `seconds`: the right
  /// answer's sounds, say. The banner stays until the level ends.
  void NextOption(float seconds);
  /// Deals the option again after `seconds`, with nothing counted: a page that went wrong.
  void Retry(float seconds) { StartGame(seconds); }

 private:
  void Deal() final;
  Task OnLevelWon() final;

  bool levelStarted = false;
};

}  // namespace brinko::kit
