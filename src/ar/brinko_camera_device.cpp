/*
 * Runs the shared camera feed while the component is enabled, and each frame hands its picture to
 * whichever of the image, the fitter and the plane are set.
 */
#include "ar/brinko_camera_device.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/ui/fitters.h"
#include "platform/ui/image.h"
#include "platform/video/camera_feed.h"

namespace brinko {

void BrinkoCameraDevice::OnEnable() {
  World::Get<CameraFeed>().Start();
}

void BrinkoCameraDevice::Start() {
  if (!plane) plane = FindObject("Plane");
}

void BrinkoCameraDevice::Update() {
  const Asset<Texture> picture = World::Get<CameraFeed>().Picture();
  if (!picture) return;
  if (background) background->texture = picture;
  // Width over height, set again at each update, so a change of the picture's shape is followed.
  if (fit) fit->aspectRatio = picture->Size().x / picture->Size().y;
  if (plane) plane->Get<Renderer>()->GetMaterial()->texture = picture;
}

void BrinkoCameraDevice::OnDisable() {
  World::Get<CameraFeed>().Stop();
}

}  // namespace brinko
