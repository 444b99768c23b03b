/*
 * Shows the playing child's coins in a panel and passes the count on to `CoinsController`. `AddTo`
 * remembers the original place in `base`, from which the width is worked out anew at each change
 * of the count. Set `inMain` before `Start`, which already applies the first count.
 */
#include "shell/widgets/ui_coins_indicator.h"

#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

UICoinsIndicator& UICoinsIndicator::AddTo(Object& parent, const Place& place) {
  Object& purse = *AddPanel(parent, "Coins_Indicator", place, {.radius = kRound}).object;
  const float coin = place.h * 0.78f;
  AddPicture(purse, "Coin", Picture("UI/Windows/coin"),
             {.x = 0, .w = coin, .h = coin, .dx = place.h / 2});
  UICoinsIndicator& indicator = purse.Add<UICoinsIndicator>();
  indicator.base = place;
  indicator.textNumbersCoins =
      AddLabel(purse, "CoinTextCounter", "0", {.w = -place.h - 5, .dx = place.h / 2 - 2.5f},
               {.size = place.h / 2 + 1, .font = Typeface::PrintBold});
  indicator.textNumbersCoins->wrap = false;
  return indicator;
}

void UICoinsIndicator::ChangeDataCoinsChildren() {
  // With no child playing, the text and the controller keep their last values.
  if (!ChildrensController::HasChildPlaying()) return;
  const int coins = CoinsController::Instance().coins = ChildrensController::ChildPlaying().coins;
  textNumbersCoins->text = std::to_string(coins);
  if (!inMain) ReviewSizeCoinCounter();
}

void UICoinsIndicator::ReviewSizeCoinCounter() {
  constexpr int kDigits = 5;
  // Each digit past the fifth adds a quarter of the height: seven digits at a height of 40 add 20.
  // Moving the centre left by half of that, 10, keeps the right edge still. Starting from `base`
  // lets the panel shrink back.
  const float extra = std::max(0, textNumbersCoins->text.Length() - kDigits) * base.h / 4;
  Place place = base;
  place.w += extra;
  place.dx -= extra / 2;
  PlaceAt(*object, place);
}

}  // namespace brinko
