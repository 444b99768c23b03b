#pragma once

namespace brinko {
class DynamicFreeTracing;
class Object;
}  // namespace brinko

namespace brinko::letter_tracing {

/// The script letter tracing activities, which share one scene.
void Register();

/// The judge over its picture layers, with the example hand, the start dot and the end circle, set
/// for a child's finger. It fills `area`, which should be square.
DynamicFreeTracing& AddTracingSurface(Object& area);

}  // namespace brinko::letter_tracing
