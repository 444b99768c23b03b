#pragma once

#include "platform/scene/object.h"

namespace brinko {

class DynamicFreeTracing;
class FunnyDots;

/// Has the dots follow the judge's finger: they stay after a right stroke and scatter at a wrong
/// one. Takes the judge's right-stroke, immediate-wrong and traced-point callbacks.
void FollowWithDots(DynamicFreeTracing& judge, Ref<FunnyDots> dots);

}  // namespace brinko
