/*
 * Turns a finished level into coins by complexity, and adds them to the playing child's saved
 * total. `Clear` zeroes the challenge's counts, which levels and bonus then add to.
 */
#include "core/coins_controller.h"

#include <array>

#include "core/childrens_controller.h"
#include "platform/base/random.h"

namespace brinko {
namespace {

struct Rate {
  std::array<int, 4> byLevel;
  int bonusBase;
};

const Rate& RateOf(Complexity complexity) {
  static constexpr std::array<Rate, 3> kRates = {
      {{{1, 2, 3, 5}, 11}, {{2, 3, 5, 8}, 18}, {{3, 5, 8, 13}, 29}}};
  return At(kRates, static_cast<int>(complexity));
}

/// Gives the child's new total.
int Pay(int amount) {
  const int total = ChildrensController::ChildPlaying().coins += amount;
  ChildrensController::SaveDataChildInUser();
  return total;
}

}  // namespace

void CoinsController::Clear() {
  coinsBonusTime = coinsNew = coinsWon = 0;
}

void CoinsController::AddCoinsByChallenge(int level, Complexity complexity) {
  const auto& byLevel = RateOf(complexity).byLevel;
  // A level outside 1 to 4 pays nothing. Level 3 at Moderate pays 5.
  coinsNew = level >= 1 && level <= Count(byLevel) ? byLevel[level - 1] : 0;
  coinsWon += coinsNew;
  coins = targetAmount = Pay(coinsNew);
  // From 40 coins, a pay of 5 counts from 40 to 45.
  currentAmount = coins - coinsNew;
}

void CoinsController::SetBonusCoinsChallenge(Complexity complexity) {
  const int base = RateOf(complexity).bonusBase;
  // The product is cut to a whole number before the base comes off: at Low, 1.5 * 11 gives 16, so
  // 5 coins.
  coinsBonusTime = static_cast<int>(Random::Range(1.2f, 1.6f) * base) - base;
  coinsWon += coinsBonusTime;
  Pay(coinsBonusTime);
}

void CoinsController::RemoveCoins(int amount) {
  coins = Pay(-amount);
}

}  // namespace brinko
