#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Stretches its object, one unit long along z, between the centres of two cubes.
class CubeConnection final : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/Relationship/CubeLink";
  /// A beam striped like a box of crayons.
  static void BuildLink(Object& root);

  /// The objects of the two faces.
  Ref<Object> a;
  Ref<Object> b;

  void LateUpdate() override;
};

}  // namespace brinko
