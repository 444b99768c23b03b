/*
 * Works out the corners of queued meshes and opens draw lists whose pixel size fits their distance
 * from the camera. WorldCorners gives the plain box, and ReachedCorners falls back on it unless a
 * blend shape is in use. How far a blend shape reaches is kept between calls, since finding it
 * means reading every shift.
 */
#include "platform/render/render_queue.h"

#include <map>

#include "platform/render/camera.h"

namespace brinko {

std::array<Vec3, 8> RenderQueue::MeshItem::WorldCorners() const {
  const Bounds& bounds = mesh->GetBounds();
  std::array<Vec3, 8> corners;
  for (int index = 0; index < 8; ++index) {
    // The bits of the index choose the sides: 5 is 101 in binary, so x and z are at their maximum
    // and y at its minimum.
    const Vec3 side(index & 1, index >> 1 & 1, index >> 2);
    corners[index] = localToWorld * Vec4(bounds.min + bounds.Size() * side, 1);
  }
  return corners;
}

namespace {

/// How far a mesh's blend shape moves its vertices at full weight, along each axis.
Vec3 BlendShapeReach(const Mesh& mesh) {
  static std::map<std::pair<const Mesh*, uint64_t>, Vec3> known;
  // The stamp tells a changed mesh, or a new one at a freed address, from the one measured before.
  const std::pair key(&mesh, mesh.Stamp());
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // Entries of old stamps are never looked up again, so the map is emptied now and then to keep it
  // small.
  if (known.size() > 256) known.clear();
  Vec3 reach(0);
  for (const Vec3& shift : mesh.Data().blendShape)
    reach = glm::max(reach, glm::abs(shift));
  return known[key] = reach;
}

}  // namespace

std::array<Vec3, 8> RenderQueue::MeshItem::ReachedCorners() const {
  if (blendWeight == 0 || mesh->Data().blendShape.empty()) return WorldCorners();
  const Bounds& bounds = mesh->GetBounds();
  const Vec3 reach = BlendShapeReach(*mesh);
  std::array<Vec3, 8> corners;
  for (int index = 0; index < 8; ++index) {
    const Vec3 side(index & 1, index >> 1 & 1, index >> 2);
    // Grown by the reach on both sides, whatever the weight: -1..1 with a reach of 0.5 becomes
    // -1.5..1.5.
    const Vec3 local = bounds.min - reach + (bounds.Size() + 2.0f * reach) * side;
    corners[index] = localToWorld * Vec4(local, 1);
  }
  return corners;
}

DrawList& RenderQueue::AddList(const DrawOrder& order) {
  float pixelSize = 1;
  if (camera) {
    // At least the near distance, so that a point beside or behind the camera still gives a usable
    // size.
    const float distance = std::max(camera->WorldToViewport(order.position).z, camera->nearClip);
    // World units per pixel: a view 10 high shown on 1000 pixels gives 0.01.
    pixelSize = camera->ViewSizeAt(distance).y / std::max(camera->PixelArea().size.y, 1.0f);
  }
  // Adding at the end of a deque moves no element, so references handed out earlier stay valid.
  return lists.emplace_back(ListItem{order, DrawList(pixelSize, !camera)}).list;
}

}  // namespace brinko
