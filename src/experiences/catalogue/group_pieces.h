#pragma once

#include <string_view>

#include "platform/scene/object.h"

// How the scenes of the workbook pages put their pieces together under their root.
namespace brinko {

class Component;

/// Where a piece goes under its parent, in local values; Euler angles in degrees.
struct Placing {
  float scale = 1;
  Vec3 position{0};
  Vec3 euler{0};
};

/// An empty root named "Group", at that scale, whose floor at -1 stays on the page.
Object& ScaledGroup(float scale);

/// Makes the object a child of the parent, keeping its local values, and places it there.
Object& Put(Object& object, Object& parent, const Placing& placing);

/// A copy of a template of the app's own, "AssetBundle/<name>", made a child of the parent; none
/// when the app lacks it.
Ref<Object> BuiltIn(std::string_view name, Object& parent, const Placing& placing);

/// A copy of a template of the bundles that the scene's loader brought.
Ref<Object> FromBank(const Component& scene, std::string_view name, Object& parent,
                     const Placing& placing);

}  // namespace brinko
