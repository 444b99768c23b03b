#pragma once

#include "platform/scene/component.h"
#include "platform/ui/axis.h"

namespace brinko {

/// Makes the scroll view of its object go round: an item that leaves at one end comes back at the
/// other. Items keep their sibling order, and the content's position never jumps.
class EndlessScroll final : public Component {
 public:
  /// Call it once the content has its items. It lays them out and then switches their layout off.
  void Init();

  void LateUpdate() override;

 private:
  Axis axis = kHorizontal;
  /// The length of one round; 0 before `Init`.
  float period = 0;
};

}  // namespace brinko
