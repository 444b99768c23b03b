/*
 * Turns a camera's settings and its object's place into view and projection matrices, and carries
 * points between world, viewport and screen with them. Enabled cameras keep themselves in a list
 * held by the world, which the lookups read; drawing itself is handed to the GL passes.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/passes.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

struct LiveCameras final : Service {
  std::vector<Camera*> cameras;
};

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : World::Get<LiveCameras>().cameras) {
    if (camera->object->tag == kMainTag) return camera;
  }
  return {};
}

Rect Camera::PixelArea() const {
  const Vec2 size = target ? target->Size() : Screen::Size();
  return {viewport.min * size, viewport.size * size};
}

// An area without width or height counts as square, so that the projection never divides by zero.
float Camera::Aspect() const {
  const Vec2 size = PixelArea().size;
  return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

Mat4 Camera::WorldToView() const {
  // The -1 turns the object's forward, +z, into the -z that view space looks along.
  return glm::inverse(ComposeMatrix(object->Position(), object->Rotation(), {1, 1, -1}));
}

Mat4 Camera::Projection() const {
  if (customProjection) return *customProjection;
  if (!orthographic) return glm::perspective(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
  const Vec2 half(orthographicSize * Aspect(), orthographicSize);
  return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec4 inView = WorldToView() * Vec4(point, 1);
  const Vec4 clip = Projection() * inView;
  const Vec2 flat = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
  return {flat * 0.5f + 0.5f, -inView.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // Solved in the plane at that distance: inverting the whole projection would lose precision.
  const Mat4 projection = Projection();
  // In perspective w is the distance: at 10 units, viewport y 0.75 gives clip 0.5 * 10 = 5, which
  // a 60 degree view divides by 1.732 to reach 2.89 units up. Taking off `onAxis` allows for an
  // off-centre custom projection.
  const Vec4 onAxis = projection * Vec4(0, 0, -point.z, 1);
  const Vec2 clip = (Vec2(point) * 2.0f - 1.0f) * onAxis.w;
  const Vec2 across = glm::inverse(glm::mat2(projection)) * (clip - Vec2(onAxis));
  return object->Position() + object->Rotation() * Vec3(across, point.z);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
  const Rect area = PixelArea();
  return {(Vec2(point) - area.min) / glm::max(area.size, 1.0f), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
  const Rect area = PixelArea();
  return {area.min + Vec2(point) * area.size, point.z};
}

Ray Camera::ViewportRay(Vec2 point) const {
  const Vec3 origin = ViewportToWorld({point, nearClip});
  // Taken between two depths, the direction also holds for orthographic cameras, whose rays are
  // parallel.
  return {origin, Normalized(ViewportToWorld({point, nearClip + 100}) - origin)};
}

Vec2 Camera::ViewSizeAt(float distance) const {
  const Mat4 projection = Projection();
  const float w = (projection * Vec4(0, 0, -distance, 1)).w;
  return glm::abs(2 * w / Vec2(projection[0][0], projection[1][1]));
}

void Camera::CopyFrom(const Camera& other) {
  // Only the settings part is assigned, so `covered` stays as it was.
  static_cast<CameraSettings&>(*this) = other;
}

void Camera::Render() {
  gl::DrawCamera(gl::Device::Get(), *this);
}

void Camera::OnEnable() {
  World::Get<LiveCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
  std::erase(World::Get<LiveCameras>().cameras, this);
}

std::vector<Ref<Camera>> Camera::All() {
  // A copy, since sorting the shared list would change which camera `Main` finds first.
  auto cameras = World::Get<LiveCameras>().cameras;
  // False sorts before true, so cameras with a target lead; equal depths keep the order of
  // enabling.
  std::ranges::stable_sort(
      cameras, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
  return {cameras.begin(), cameras.end()};
}

}  // namespace brinko
