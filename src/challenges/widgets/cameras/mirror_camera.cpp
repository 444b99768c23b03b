/*
 * Draws a mirror's picture with a second camera that stays disabled and is rendered by hand just
 * before the main camera draws. `OnEnable` makes that camera, and `Reflect` places it anew for
 * each draw. `HideAtFirst` reads the culling mask, so it has to run after `OnEnable`.
 */
#include "challenges/widgets/cameras/mirror_camera.h"

#include "platform/render/renderer.h"
#include "platform/scene/find.h"

namespace brinko {

void MirrorCamera::OnEnable() {
  const Ref<Camera> main = Camera::Main();
  cam = main->object->AddChild("Mirror Camera").Add<Camera>();
  cam->CopyFrom(*main);
  cam->target = renderTexture;
  cam->depth = 99;
  // A backdrop is not in the world, and would show upside down.
  cam->background = nullptr;
  cam->cullingMask = 0;
  for (const int layer : layers) {
    cam->cullingMask |= 1u << (layer & 31);
  }
  cam->SetEnabled(false);
  Camera::beforeRender.Connect(*this, [this, main](Camera& camera) {
    if (&camera == main.Get()) Reflect(camera);
  });
}

void MirrorCamera::OnDisable() {
  Camera::beforeRender.Disconnect(*this);
  // As a child of the main camera's object, it may already be gone.
  if (cam) cam->object->Destroy();
}

Task MirrorCamera::HideAtFirst() {
  std::vector<Ref<Object>> hidden;
  for (const Ref<Renderer>& renderer : FindComponents<Renderer>()) {
    // Hiding the mirror itself would leave no one to show things again.
    if (cam->Sees(renderer->object->layer) && !object->IsWithin(*renderer->object)) {
      hidden.emplace_back(renderer->object)->SetActive(false);
    }
  }
  for (int frame = 1; frame < delay; ++frame) {
    co_await NextFrame();
  }
  for (const Ref<Object>& each : hidden) {
    if (each) each->SetActive(true);
  }
}

void MirrorCamera::Reflect(const Camera& viewer) {
  const Quat facing = mirrorObject->Rotation();
  const Vec3 eye = glm::inverse(facing) * (viewer.object->Position() - mirrorObject->Position());
  // For a viewer behind the mirror nothing is drawn, and the texture keeps its last picture.
  if (eye.z <= 0) return;

  const Vec3 center(-eye.x, -eye.y, eye.z);
  const Vec3 half = mirrorObject->WorldScale() / 2.0f;
  cam->object->SetRotation(facing);
  cam->object->SetPosition(mirrorObject->Position() - facing * center);
  // Swapped sides give the half turn: an eye at (1, 0, 2) before a mirror 2 wide puts the camera
  // at (1, 0, -2), with left 0 and right -2. The near plane lies on the mirror, which cuts off
  // what is behind it.
  cam->customProjection = glm::frustum(center.x + half.x, center.x - half.x, center.y + half.y,
                                       center.y - half.y, center.z, center.z + viewer.farClip);
  cam->Render();
}

}  // namespace brinko
