#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// The chest that holds the time bonus. One tap opens it, and the next puts it away.
class ChallengeLevelCompletedTreasure final : public Component {
 public:
  static ChallengeLevelCompletedTreasure& AddTo(Object& canvas);

  Event<> closed;

  void OpenChest();

 private:
  void ShowHint();

  Ref<Object> chest;
  Ref<Object> hint;
  bool openChest = false;
};

}  // namespace brinko
