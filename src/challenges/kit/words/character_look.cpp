/*
 * Turns a character towards a target after the animation has posed it, and hangs an object in a
 * camera's view. Each LateUpdate puts back the heading kept in `lax`, lets FollowTarget change it
 * and stores the result for the next frame, so the order of these steps matters.
 */
#include "challenges/kit/words/character_look.h"

#include "behaviours/scene_utils.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr float kNearestTarget = 0.2f;
// Each step turns a share of what is left and would never quite arrive, so this close counts as
// facing.
constexpr float kFacingDegrees = 0.6f;

Vec3 Across(Vec3 axis, Vec3 direction) {
  return direction - axis * glm::dot(axis, direction);
}

}  // namespace

CharacterLook& CharacterLook::AddTo(Object& character, Vec3 facing) {
  CharacterLook& look = character.Add<CharacterLook>();
  look.target = FindObject("ARCamera");
  look.vec = facing;
  look.delay = 0.5f;
  look.velocity = 0.5f;
  return look;
}

void CharacterLook::Start() {
  vec = Normalized(Across(axis, vec));
  lax = object->LocalRotation() * vec;
}

void CharacterLook::LateUpdate() {
  if (!target) return;
  // Read before the first alignment changes the rotation: the animation's tilt is kept, while its
  // turn about the axis gives way to the stored heading.
  const Vec3 up = object->Rotation() * axis;
  SceneUtils::AlignAxis(*object, vec, ParentRotation() * lax);
  SceneUtils::AlignAxis(*object, axis, up);
  FollowTarget();
  lax = object->LocalRotation() * vec;
}

void CharacterLook::FollowTarget() {
  const Vec3 toTarget = Across(axis, object->ToLocal(target->Position()));
  if (glm::length(toTarget) <= kNearestTarget) return;
  const float off = Angle(toTarget, vec);
  if (fix && off > kFacingDegrees) {
    // About the axis itself: a cross product would vanish with the target straight behind.
    const float side = glm::dot(glm::cross(vec, toTarget), axis) < 0 ? -1 : 1;
    // At a velocity of 0.5, 40 degrees off become 20, then 10, then 5: a share for each frame,
    // however long it lasts.
    object->SetLocalRotation(object->LocalRotation() * AngleAxis(side * off * velocity, axis));
  } else if (fix || off <= angle) {
    fix = false;
    timeOff = 0;
  } else {
    timeOff += Time::Delta();
    fix = timeOff > delay;
  }
}

Quat CharacterLook::ParentRotation() const {
  return object->Parent() ? object->Parent()->Rotation() : kNoRotation;
}

void FixPositionSizeInCamera::Start() {
  Object& holder = camera3D->AddChild("Character");
  // The holder carries the size and the object's own scale becomes 1: a viewport width of 0.25
  // gives 1, and 0.5 gives 2.
  holder.SetLocalScale(4 * camera3D->Get<Camera>()->viewport.size.x);
  holder.SetLocalPosition({3, -3, 10});
  holder.SetLocalEuler({0, 15, 0});
  object->SetParent(holder, Keep::Local);
  object->SetLocalScale(1);
  object->SetLocalPosition(Vec3(0));
  object->SetLocalEuler({8, 180, 0});
}

}  // namespace brinko
