#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace brinko {

/// Counts the wins of one level of a challenge.
struct Level {
  /// Of the running challenge. The level bar sets it.
  static inline int levelsInChallenge = 0;

  /// From 1.
  int numLevel = 1;
  int timesToWin = 1;
  /// `LevelBarChallenge::IncreaseLevelBar` raises it: a game that calls that does not.
  int wins = 0;
  bool finishLevel = false;

  void AddWinInLevel() { ++wins; }
  void ResetWinInLevel() { wins = 0; }
  /// True once `wins` has been exactly `timesToWin` at a check, which sets `wins` back to 0.
  bool CheckIfWin();
  /// Sets the controller's `finishChallenge` to whether this is the last level.
  void ReviewDoneChallenge() const;
};

/// A challenge's levels. A copy refers to the same ones, which is how the game and the level bar
/// share them.
class Levels final {
 public:
  Levels() = default;
  /// The wins that each level needs: `Levels{3, 3, 4}`.
  Levels(std::initializer_list<int> timesToWin) : Levels(std::vector<int>(timesToWin)) {}
  explicit Levels(const std::vector<int>& timesToWin);

  int Count() const { return static_cast<int>(levels->size()); }
  /// From 0. Throws when there is none.
  Level& operator[](int index) const;
  auto begin() const { return levels->begin(); }
  auto end() const { return levels->end(); }

 private:
  std::shared_ptr<std::vector<Level>> levels = std::make_shared<std::vector<Level>>();
};

}  // namespace brinko
