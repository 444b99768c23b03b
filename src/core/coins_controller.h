#pragma once

#include "core/complexity.h"
#include "platform/scene/world.h"

namespace brinko {

/// Counts the coins of the challenge being played, and pays them to the playing child.
class CoinsController final : public Service {
 public:
  static CoinsController& Instance() { return World::Get<CoinsController>(); }

  /// The total that the coin counter shows. The time bonus is not in it until it is reloaded.
  int coins = 0;
  /// Of the last level.
  int coinsNew = 0;
  /// Of the whole challenge, bonus included.
  int coinsWon = 0;
  int coinsBonusTime = 0;
  /// The total before and after the last level.
  int currentAmount = 0;
  int targetAmount = 0;

  void Clear();
  /// Levels count from 1.
  void AddCoinsByChallenge(int level, Complexity complexity);
  /// For a new best time.
  void SetBonusCoinsChallenge(Complexity complexity);
  void RemoveCoins(int amount);
};

}  // namespace brinko
