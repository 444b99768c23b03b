#pragma once

#include "platform/scene/world.h"

namespace brinko {

/// Whether the camera sees a target that shows content. The AR layer keeps it up to date.
struct TargetPresence final : Service {
  bool isTracking = false;
};

}  // namespace brinko
