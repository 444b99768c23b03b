/*
 * Drags an object at a fixed depth from its camera and judges the drop by where the pointer is,
 * not the object. `OnPress` stores the depth and offset that the later steps use. A hit turns off
 * both the component and its collider.
 */
#include "challenges/widgets/drag/drag_mesh_object.h"

#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"

namespace brinko {

void DragMeshObject::OnPress() {
  depth = cameraUI3D->WorldToScreen(object->Position()).z;
  // Needs the new depth. The offset keeps the object from jumping to the pointer.
  offset = object->Position() - PointerInWorld();
  audioManager.Emit(audioIndex);
  onStartDrag.Emit();
}

void DragMeshObject::OnPressDrag() {
  if (canmove) object->SetPosition(PointerInWorld() + offset);
}

void DragMeshObject::OnRelease() {
  // Can come before the test, which looks at the pointer alone.
  object->SetLocalPosition(initPos);
  if (!eventInvoked && IsOverTarget()) {
    eventInvoked = true;
    onCollideWithTarget.Emit();
    SetEnabled(false);
    object->Get<Collider2D>()->SetEnabled(false);
    fxSounds.Emit(kSuccessSound);
  } else if (!eventInvoked) {
    fxSounds.Emit(kMissSound);
  }
  onEndDrag.Emit();
}

void DragMeshObject::SetToInitialPosition() {
  canmove = false;
  // With the pointer over the target, this counts as a hit too.
  OnRelease();
}

Vec3 DragMeshObject::PointerInWorld() const {
  return cameraUI3D->ScreenToWorld(Vec3(Input::PointerPosition(), depth));
}

bool DragMeshObject::IsOverTarget() const {
  const Ref<Collider2D> target = triggerObject ? triggerObject->Get<Collider2D>() : nullptr;
  return target && target->IsLive() && target->Contains(PointerInWorld());
}

}  // namespace brinko
