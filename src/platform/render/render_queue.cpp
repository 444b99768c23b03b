#include "platform/render/render_queue.h"

#include "platform/render/camera.h"

namespace brinko {

std::array<Vec3, 8> RenderQueue::MeshItem::WorldCorners() const {
  const Bounds& bounds = mesh->GetBounds();
  std::array<Vec3, 8> corners;
  for (int index = 0; index < 8; ++index) {
    const Vec3 side(index & 1, index >> 1 & 1, index >> 2);
    corners[index] = localToWorld * Vec4(bounds.min + bounds.Size() * side, 1);
  }
  return corners;
}

DrawList& RenderQueue::AddList(const DrawOrder& order) {
  float pixelSize = 1;
  if (camera) {
    const float distance = std::max(camera->WorldToViewport(order.position).z, camera->nearClip);
    pixelSize = camera->ViewSizeAt(distance).y / std::max(camera->PixelArea().size.y, 1.0f);
  }
  return lists.emplace_back(ListItem{order, DrawList(pixelSize)}).list;
}

}  // namespace brinko
