#pragma once

#include "content/vfs.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "theme/place.h"
#include "theme/view_3d.h"

namespace brinko::body {

/// Shows the model of the boy, seen straight from the front. He is a little over 2 units tall.
class BoyView final : public Component {
 public:
  /// Call once, before the rest.
  void Load(const VFS& vfs);
  /// Fills the view's height with that many units, around a point of the model.
  void Focus(Vec2 center, float height);

  Object& Body() const { return *body; }
  /// A child of the model's "body_parts".
  Object& Part(std::string_view id) const;
  /// Where a part of the model shows on the canvas.
  Vec3 PlaceOf(const Object& part) const;
  float PixelsPerUnit() const;

 private:
  Ref<theme::View3D> view;
  Ref<Object> body;
};

BoyView& AddBoyView(Object& parent, std::string name, const theme::Place& place);

}  // namespace brinko::body
