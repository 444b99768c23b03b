#include "platform/render/render_queue.h"

#include "platform/render/camera.h"

namespace brinko {

DrawList& RenderQueue::AddList(const DrawOrder& order) {
  float pixelSize = 1;
  if (camera) {
    const float distance = std::max(camera->WorldToViewport(order.position).z, camera->nearClip);
    pixelSize = camera->ViewSizeAt(distance).y / std::max(camera->PixelArea().size.y, 1.0f);
  }
  return lists.emplace_back(ListItem{order, DrawList(pixelSize)}).list;
}

}  // namespace brinko
