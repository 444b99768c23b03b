/*
 * Lets a piece follow the finger and decides at the release whether it stays or goes back.
 * `OnPointerUp` stores the place first, as `FindTarget` searches there and fills in the target's
 * fields before the callbacks run. The final callback comes after that result, whatever it was.
 */
#include "challenges/widgets/drag/drag_ui.h"

#include "challenges/widgets/sound/sound_effects.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/queries.h"

namespace brinko {

void DragUI::Start() {
  *started = true;
  if (!forcedInitialPosition) initialPosition = object->Position();
}

void DragUI::ResetPosition() {
  // Until `Start` has run, the position to return to may not be known.
  if (*started) object->SetPosition(initialPosition);
}

std::vector<Ref<Object>> DragUI::GetRaycastResults() const {
  return Ui::RaycastAll(dragPosition);
}

void DragUI::OnPointerDown(const PointerEvent& event) {
  dragPosition = event.position;
  PlayOn(object->Get<AudioSource>(), PickSound());
  if (audioClip) After(delayToPlayOptionNameClip, [this] { nameDue.Emit(audioClip); });
  actionOnPointerDown(*this);
  Tween::Scale(object, Vec3(1.1f), 0.2f).Easing(Ease::InOutBounce);
  // The piece swells for 0.2 seconds, rests until 0.5, and is back to size at 0.8.
  Tween::Scale(object, Vec3(1), 0.3f).Delay(0.5f);
}

void DragUI::OnDrag(const PointerEvent& event) {
  dragPosition = event.position;
  object->SetPosition(Vec3(event.position, 0));
  actionOnDrag(*this);
}

void DragUI::OnPointerUp(const PointerEvent& event) {
  lastPosition = event.position;
  PlayOn(object->Get<AudioSource>(), DropSound());
  if (dropOnTarget && FindTarget()) {
    actionDroppedOnTarget(*this);
  } else if (returnToInitialPosOnDrop) {
    ResetPosition();
  }
  actionOnPointerUp(*this);
}

bool DragUI::FindTarget() {
  bool found = false;
  // Without a name to match, the search goes on, and the lowest tagged hit is the one kept. With
  // one, the first match ends it: for hits A and B with B wanted, A is reported as wrong and B
  // still counts.
  for (const Ref<Object>& hit : Ui::RaycastAll(lastPosition)) {
    if (hit->tag != targetTag) continue;
    optionDragUsed = hit->name;
    targetDropped = hit;
    if (!validateGameObjectName) {
      found = true;
    } else if (hit->name == gameObjectName) {
      return true;
    } else {
      actionDroppedOnWrongTarget(*this);
    }
  }
  return found;
}

DragUI& MakeDragUI(Object& piece, std::string targetTag) {
  SourceOf(piece);
  DragUI& drag = piece.Add<DragUI>();
  drag.returnToInitialPosOnDrop = true;
  drag.dropOnTarget = true;
  drag.targetTag = std::move(targetTag);
  return drag;
}

}  // namespace brinko
