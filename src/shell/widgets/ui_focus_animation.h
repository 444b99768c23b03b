#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// A pulsing ring that draws the eye to a button. Its object is active exactly while it shows.
class UIFocusAnimation final : public Component {
 public:
  /// A hidden child "Focus" around a round button.
  static UIFocusAnimation& AddTo(Object& button);

  void Active() { object->SetActive(true); }
  void Disable() { object->SetActive(false); }

  void Update() override;
};

}  // namespace brinko
