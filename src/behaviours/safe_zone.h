#pragma once

#include "core/shell_signals.h"
#include "platform/scene/object.h"

namespace brinko {

/// Moves its rectangle clear of the screen's notch, once the layout has settled.
class SafeZone final : public Component {
 public:
  void Start() override {
    if (object->HasRect()) After(0.2f, [this] { ShellSignals::Instance().safeArea.Emit(*object); });
  }
};

}  // namespace brinko
