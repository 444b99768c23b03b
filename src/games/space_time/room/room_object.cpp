#include "games/space_time/room/room_object.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace brinko::space_time {
namespace {

Ref<Component> liveGame;
RoomHost* liveHost = nullptr;

}  // namespace

void RoomHost::Serve(Component& game, RoomHost& host) {
  liveGame = Ref<Component>(game);
  liveHost = &host;
}

RoomHost* RoomHost::Live() {
  return liveGame ? liveHost : nullptr;
}

void LIN_VIS_RoomObject::Wake() {
  object->GetOrAdd<Rigidbody>().isKinematic = true;
  // About the thing, which stands on the holder's origin.
  BoxCollider& box = object->GetOrAdd<BoxCollider>();
  box.size = Vec3(0.3f, 0.34f, 0.3f);
  box.center = Vec3(0, 0.17f, 0);
  initialPosition = object->Position();
}

void LIN_VIS_RoomObject::OnEnable() {
  // The game places a thing before it shows it: this is where it stands for the question.
  initialPosition = object->Position();
}

void LIN_VIS_RoomObject::OnPress() {
  const Camera& camera = *Camera::Main();
  pressed = true;
  screenPoint = camera.WorldToScreen(object->Position());
  offset = object->Position() - camera.ScreenToWorld(Vec3(Input::PointerPosition(), screenPoint.z));
}

void LIN_VIS_RoomObject::OnPressDrag() {
  if (!pressed) return;
  const Camera& camera = *Camera::Main();
  // A fifth of the way nearer the camera than it stood, wherever the camera stands, so that it
  // passes in front of the furniture.
  const float depth = 0.8f * screenPoint.z;
  object->SetPosition(camera.ScreenToWorld(Vec3(Input::PointerPosition(), depth)) + offset);
}

void LIN_VIS_RoomObject::OnRelease() {
  if (!std::exchange(pressed, false)) return;
  object->SetPosition(initialPosition);
  if (!touchedDropbox) return;
  const Ref<Object> box = std::exchange(touchedDropbox, {});
  RoomHost* host = RoomHost::Live();
  if (!host) return;
  const std::string id = object->name;
  if (host->CheckAnswer(id)) {
    host->OnDropCorrect(id, *object, *box);
  } else {
    host->OnDropWrong(id);
  }
}

void LIN_VIS_RoomObject::OnTriggerEnter(Collider& other) {
  if (other.object->tag == kDropTag) touchedDropbox = other.object;
}

}  // namespace brinko::space_time
