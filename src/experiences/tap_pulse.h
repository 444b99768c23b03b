#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// The swell of a tapped object: three frames up by a twentieth of its rest size each, then down
/// again to that size. Frames are counted, not seconds.
struct TapPulse {
  /// A pulse is running.
  bool clicked = false;
  /// It has passed its peak.
  bool inTop = false;
  /// The countdown of the rise.
  float lifetime = 1;

  /// One frame of the running pulse, if any.
  void Step(Object& object, Vec3 rest) {
    if (!clicked) return;
    lifetime -= 0.3f;
    if (lifetime < 0) inTop = true;
    if (!inTop) return object.SetLocalScale(object.LocalScale() + 0.05f * rest);
    object.SetLocalScale(object.LocalScale() - 0.05f * rest);
    if (object.LocalScale().x > rest.x) return;
    clicked = false;
    inTop = false;
    lifetime = 1;
    object.SetLocalScale(rest);
  }
};

}  // namespace brinko
