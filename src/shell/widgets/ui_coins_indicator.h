#pragma once

#include "platform/scene/component.h"
#include "theme/place.h"

namespace brinko {

class Label;

/// The playing child's coins. Beyond five digits it widens to the left, unless it is `inMain`.
class UICoinsIndicator final : public Component {
 public:
  static UICoinsIndicator& AddTo(Object& parent, const theme::Place& place);

  bool inMain = false;

  /// Also gives the count to the `CoinsController`.
  void ChangeDataCoinsChildren();

  void Start() override { ChangeDataCoinsChildren(); }

 private:
  void ReviewSizeCoinCounter();

  theme::Place base;
  Ref<Label> textNumbersCoins;
};

}  // namespace brinko
