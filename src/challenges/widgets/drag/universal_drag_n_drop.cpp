/*
 * Lets a UI piece follow the pointer between a press and a release, and can send it back to a
 * remembered place. The event trigger's press and release only change state, and `Update` does the
 * moving. The place is recorded once after a short wait, or by an earlier press. `isNulled` blocks
 * presses, moves and returns until it is lifted.
 */
#include "challenges/widgets/drag/universal_drag_n_drop.h"

#include "challenges/widgets/drag/universal_drag_n_drop_option.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
namespace {

// How long a piece may take to reach its place before that is recorded.
constexpr float kSettleSeconds = 0.5f;
// How long after `SetInitialPosition` a returning piece ignores touches.
constexpr float kRestSeconds = 1;

}  // namespace

Event<const PointerEvent&>& UniversalDragNDrop::Pressed() {
  return object->GetOrAdd<EventTrigger>().On(PointerEventType::Down);
}

Event<const PointerEvent&>& UniversalDragNDrop::Released() {
  return object->GetOrAdd<EventTrigger>().On(PointerEventType::Up);
}

void UniversalDragNDrop::Wake() {
  SourceOf(*object);
  Pressed().Connect(*this, [this](const PointerEvent&) { OnPointerDownDelegate(); });
  Released().Connect(*this, [this](const PointerEvent&) { OnPointerUpDelegate(); });
  // Keeps a scroll view around the piece from taking the drag.
  object->Get<EventTrigger>()->On(PointerEventType::Drag);
}

void UniversalDragNDrop::OnEnable() {
  if (*initialized) return;
  After(kSettleSeconds, [this] {
    // A press during the wait may have done this already, and the piece may now be away from its
    // place.
    if (*initialized) return;
    SetInitialPosition();
    Initialize();
  });
}

void UniversalDragNDrop::Initialize() {
  *initialized = true;
  if (!autoAdjustColliderAndRigidbody) return;
  object->GetOrAdd<Body2D>().type = BodyType2D::Kinematic;
  // A piece 100 wide gets a box 80 wide at a ratio of 1.
  object->GetOrAdd<BoxCollider2D>().size = object->Rect().Size() * 0.8f * adjustRatio;
}

void UniversalDragNDrop::Update() {
  // With another number of fingers the piece stays where it is, but the drag goes on once the
  // number fits again.
  if (isNulled || !dragging || Input::TouchCount() != requiredFingers) return;
  const Vec2 pointer = Input::PointerPosition();
  // On a camera's canvas a pixel has to be projected to the plane's distance. Otherwise pixels
  // serve as positions.
  object->SetPosition(canvasScreenSpaceCamera
                          ? Camera::Main()->ScreenToWorld(Vec3(pointer, cameraPlaneDistance))
                          : Vec3(pointer, 0));
}

bool UniversalDragNDrop::TakesTouches() const {
  const bool resting =
      returnOriginDrop && initialPositionSet && Time::Now() - *initialPositionSet < kRestSeconds;
  return !isNulled && !resting;
}

void UniversalDragNDrop::OnPointerDownDelegate() {
  if (!TakesTouches()) return;
  if (!*initialized) {
    // Set directly and not by `SetInitialPosition`, whose time stamp would start the rest and make
    // `TakesTouches` refuse this drag's release.
    initialPosition = Vec2(object->Position());
    Initialize();
  }
  dragging = true;
  SourceOf(*object).PlayOneShot(PickSound());
  if (moveToTopOnClick) object->SetAsLastSibling();
  if (const auto option = object->Get<UniversalDragNDropOption>()) option->OnClick.Emit();
}

void UniversalDragNDrop::OnPointerUpDelegate() {
  // Even an ignored release lets go, or the piece would follow the next touch anywhere.
  dragging = false;
  if (!TakesTouches()) return;
  if (returnOriginDrop && returnDelay != 0) {
    After(returnDelay, [this] { ReturnToOrigin(); });
  } else if (returnOriginDrop) {
    ReturnToOrigin();
  }
  collider2d = nullptr;
  collision2d = nullptr;
  if (const auto option = object->Get<UniversalDragNDropOption>()) option->OnUp();
}

void UniversalDragNDrop::ReturnToOrigin() {
  // Checked again because a delayed return can come after the piece was nulled.
  if (isNulled || !initialPosition) return;
  SourceOf(*object).PlayOneShot(DropSound());
  // Only x and y are remembered, so on a camera's canvas the depth is the present one.
  object->SetPosition(Vec3(*initialPosition, canvasScreenSpaceCamera ? object->Position().z : 0));
}

void UniversalDragNDrop::SetInitialPosition() {
  initialPosition = Vec2(object->Position());
  initialPositionSet = Time::Now();
}

void UniversalDragNDrop::SetInitialPositionCurrent() {
  // Leaves the time stamp alone, so the piece can be taken again at once.
  if (!isNulled) initialPosition = Vec2(object->Position());
}

void UniversalDragNDrop::SetNulled(bool nulled) {
  // Nulling takes the piece out of play as a whole: no box, a static body, no remembered contacts
  // and no updates. Lifting it makes the body kinematic, whatever it was before.
  if (const auto box = object->Get<BoxCollider2D>()) box->SetEnabled(!nulled);
  if (const auto body = object->Get<Body2D>())
    body->type = nulled ? BodyType2D::Static : BodyType2D::Kinematic;
  isNulled = nulled;
  collider2d = nullptr;
  collision2d = nullptr;
  SetEnabled(!nulled);
}

void UniversalDragNDrop::OnTriggerExit2D(Collider2D& other) {
  // Only the remembered collider is forgotten. If B has taken the place of A, leaving A keeps B.
  if (nullifyCollisionOnExit && collider2d.Get() == &other) collider2d = nullptr;
}

void UniversalDragNDrop::OnCollisionExit2D(Collider2D& other) {
  if (nullifyCollisionOnExit && collision2d.Get() == &other) collision2d = nullptr;
}

UniversalDragNDrop& MakeDraggable(Object& piece) {
  // `Initialize` later finds these two and adjusts them, unless `autoAdjustColliderAndRigidbody`
  // is off. Then they stay as they are here.
  piece.GetOrAdd<BoxCollider2D>();
  piece.GetOrAdd<Body2D>();
  return piece.Add<UniversalDragNDrop>();
}

}  // namespace brinko
