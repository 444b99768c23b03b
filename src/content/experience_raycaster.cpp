/*
 * Fits a box collider to a word object in `Set`, and answers presses with a pulse and a message to
 * the receiver.
 */
#include "content/experience_raycaster.h"

#include "behaviours/scene_utils.h"
#include "platform/physics/collider.h"
#include "platform/scene/tween.h"

namespace brinko {

void ExperienceRaycaster::Set(std::string id, Ref<Object> tapReceiver) {
  expId = std::move(id);
  receiver = tapReceiver;
  restingScale = object->LocalScale();
  // Models differ a thousandfold in size, so no one box suits them all.
  const Bounds drawn = SceneUtils::ComputeBounds(*object);
  // A world matrix with determinant 0, as from a zero scale, has no inverse, so a unit box
  // standing on the origin is used instead.
  const bool measurable = drawn.Size() != Vec3(0) && glm::determinant(object->WorldMatrix()) != 0;
  const Bounds box = measurable ? drawn.Transformed(glm::inverse(object->WorldMatrix()))
                                : Bounds{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};
  object->Add<BoxCollider>(box.Size()).center = box.Center();
}

void ExperienceRaycaster::OnPress() {
  // A press during a tween is dropped whole: no pulse, no message.
  if (!interactive || Tween::IsTweening(object)) return;
  Tween::Scale(object, restingScale * 1.2f, 0.2f).PingPong(1);
  if (receiver) receiver->Send(&ExperienceTouchHandler::OnTouchExperience, expId);
}

}  // namespace brinko
