/*
 * Gives a cell its touch, drift and merging. Dragging a cell over another makes that one its
 * partner; CollisionDetector::Update then watches the distance between them and starts MixMerg
 * when they are close enough. The merge absorbs the partner and reports the sum to the game. The
 * game's mixingCells flag holds back further drags and merges meanwhile, and the static
 * mixingCellsSuccess tells CellsWatcher to play its sound.
 */
#include "games/numbers/cell_sum/cells.h"

#include <cmath>

#include "games/numbers/cell_sum/cell_sum.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "theme/place.h"

namespace brinko::cell_sum::Cells {
namespace {

// Both are distances between centres, in units of half a cell of 1. Two such cells touch at 2, so
// the plus sign shows just before contact and the merge needs a slight overlap.
constexpr float kShowPlus = 2.2f;
constexpr float kMerge = 1.7f;

// By the number shown; 1 keeps the template's colour, and the 7 is see-through.
constexpr Color kColors[] = {
    Color::Bytes(255, 75, 161), Color::Bytes(22, 186, 30),  Color::Bytes(0, 196, 204),
    Color::Bytes(198, 153, 0),  Color::Bytes(220, 100, 30), Color::Bytes(255, 69, 30, 117),
    Color::Bytes(10, 230, 250), Color::Bytes(255, 75, 161), Color::Bytes(22, 186, 30),
};

float Unit() {
  return theme::Units(kUnit);
}

Vec2 Local(const Object& object) {
  return Vec2(object.LocalPosition());
}

Vec3 FingerIn(const Object& parent, const Object& cell, Vec2 pixel) {
  // Where the pixel has no place in the world, the cell's own position is used and the cell stays
  // put.
  const Vec3 world = Ui::ScreenToWorld(cell, pixel).value_or(cell.Position());
  return parent.ToLocal(world);
}

}  // namespace

int CollisionDetector::Number() const {
  // The label's text is the one store of the number, so it must be written before anything that
  // asks for Number().
  return cellNumber ? std::atoi(cellNumber->text.Utf8().c_str()) : 0;
}

float CollisionDetector::Radius() const {
  return object->Rect().Width() / 2 * object->LocalScale().x;
}

void CollisionDetector::SetNumber(int n) {
  if (!started) {
    started = true;
    initialScale = object->LocalScale().x;
    Object& plus = *object->Find("Plus");
    // Moved out to be a sibling, so that it can lie between two cells and does not grow with this
    // one. Destroying the cell no longer takes it along, so Kill destroys it as well.
    plus.SetParent(object->Parent(), Keep::World);
    plus.SetSiblingIndex(object->SiblingIndex() + 1);
    plus.SetActive(false);
    cellPlusSign = plus;
  }
  cellNumber = object->Find("Text")->Get<Label>();
  cellNumber->text = std::to_string(n);
  // Reckoned from the first scale, so repeated calls do not add up: 1 gives 1, 2 gives 1.1 and 3
  // gives 1.21 times that scale.
  object->SetLocalScale(initialScale * std::pow(scaleMultiplier, static_cast<float>(n - 1)));
  UpdateColor();
}

void CollisionDetector::UpdateColor() {
  const int n = Number();
  // 2 takes the first colour and 10 the ninth, so the bounds keep the index inside the table.
  if (n >= 2 && n <= 10) object->Find("Body")->Get<Image>()->color = kColors[n - 2];
  if (parent && n == parent->targetValue) parent->OnNumberCompleted();
}

void CollisionDetector::Kill() {
  removed = true;
  if (cellPlusSign) cellPlusSign->Destroy();
  object->Destroy();
}

void CollisionDetector::Deselect() {
  if (cellPlusSign) cellPlusSign->SetActive(false);
}

void CollisionDetector::Touch(CollisionDetector& other) {
  if (other.removed || &other == this) return;
  // Both numbers are noted now and used by MixMerg for the sum. A later touch replaces the
  // partner.
  colliderPos = other.object;
  currentNumber = Number();
  colliderNumber = other.Number();
}

void CollisionDetector::Update() {
  if (!colliderPos || removed || !parent || parent->mixingCells) return;
  const Ref<CollisionDetector> partner = colliderPos->Get<CollisionDetector>();
  if (!partner || partner->removed) {
    colliderPos = {};
    return;
  }
  dist = glm::distance(Local(*colliderPos), Local(*object)) / Unit();
  if (cellPlusSign) {
    cellPlusSign->SetActive(dist < kShowPlus);
    cellPlusSign->SetLocalPosition(Vec3((Local(*colliderPos) + Local(*object)) / 2.0f, 0));
    cellPlusSign->SetAsLastSibling();
  }
  if (dist < kMerge) Run(MixMerg());
}

Task CollisionDetector::MixMerg() {
  Deselect();
  // The drag is let go and the drift switched off, as either would pull against the glide to the
  // partner.
  parent->dragging = {};
  parent->mixingCells = true;
  const float targetScale =
      initialScale *
      std::pow(scaleMultiplier, static_cast<float>(colliderNumber + currentNumber - 1));
  const Ref<Mover> mover = object->Get<Mover>();
  if (mover) mover->SetEnabled(false);
  float t = 0;
  while (t < 1) {
    co_await NextFrame();
    if (colliderPos) {
      const Vec3 towards = glm::mix(object->LocalPosition(), colliderPos->LocalPosition(), t * t);
      object->SetLocalPosition(towards);
    }
    object->SetLocalScale(glm::mix(object->LocalScale().x, targetScale, t * t));
    // t gains 2 a second, so the merge lasts about half a second; squaring it makes the start
    // gentle.
    t += 2 * Time::Delta();
  }
  const int sum = currentNumber + colliderNumber;
  LogInfo("<challenge> - MixMerg() {} + {}", currentNumber, colliderNumber);
  cellNumber->text = std::to_string(sum);
  object->SetLocalScale(targetScale);
  // The label already holds the sum, which UpdateColor reads to find whether the number is made.
  // The partner is killed here, before colliderPos is cleared and before AmountCheck counts the
  // cells.
  WaitAndMerge();
  parent->mixingCells = false;
  if (mover) mover->SetEnabled(true);
  colliderPos = {};
  if (!removed && sum > parent->targetValue) {
    parent->IncorrectSum(*this);
  } else {
    parent->AmountCheck();
  }
  Deselect();
}

void CollisionDetector::WaitAndMerge() {
  if (colliderPos) {
    if (const Ref<CollisionDetector> partner = colliderPos->Get<CollisionDetector>())
      partner->Kill();
  }
  mixingCellsSuccess = true;
  UpdateColor();
}

void DragObject::OnPointerDown(const PointerEvent&) {
  if (parent) parent->dragging = *this;
}

void DragObject::OnDrag(const PointerEvent& event) {
  // Once a merge has cleared dragging, the rest of the same gesture does nothing; a new press is
  // needed.
  if (!parent || parent->dragging.Get() != this || parent->mixingCells) return;
  object->SetLocalPosition(FingerIn(*object->Parent(), *object, event.position));
  // Over another cell, it takes that cell as its partner.
  CollisionDetector& cell = *object->Get<CollisionDetector>();
  for (int i = 0; i < object->Parent()->ChildCount(); ++i) {
    const Ref<CollisionDetector> other = object->Parent()->Child(i).Get<CollisionDetector>();
    if (!other || other.Get() == &cell || other->removed) continue;
    const float apart = glm::distance(Local(*other->object), Local(*object));
    // With several cells under the finger, the last in child order becomes the partner.
    if (apart < cell.Radius() + other->Radius()) cell.Touch(*other);
  }
}

void DragObject::OnPointerUp(const PointerEvent&) {
  if (!parent || parent->dragging.Get() != this) return;
  parent->dragging = {};
  object->Get<CollisionDetector>()->Deselect();
}

void Mover::Start() {
  const Vec2 pick = Random::InsideUnitCircle();
  // Normalising a vector of nearly no length would give NaN or a wild direction, so +x stands in.
  direction = glm::length(pick) > 1e-4f ? glm::normalize(pick) : Vec2(1, 0);
  moving = true;
}

Rect Mover::Room() const {
  const Object& container = *object->Parent();
  const Vec2 size = container.Rect().Size();
  const float margin = object->LocalScale().x * S * Unit() * 2 + object->Rect().Width() / 2;
  // In a container smaller than the two margins the size stops at 0, so it cannot turn negative
  // and break the clamp in Update.
  return {-size / 2.0f + Vec2(margin), glm::max(size - Vec2(2 * margin), Vec2(0))};
}

void Mover::Update() {
  const Rect room = Room();
  Vec2 at = Local(*object);
  if (!room.Contains(at)) {
    at = glm::clamp(at, room.min, room.Max());
    object->SetLocalPosition(Vec3(at, 0));
    moving = false;
  }
  if (!moving) {
    // The point inside gives just a new heading; the cell drifts on past it until it next leaves
    // the room.
    const Vec2 goal = room.At({Random::Value(), Random::Value()});
    const Vec2 towards = goal - at;
    direction = glm::length(towards) > 1e-4f ? glm::normalize(towards) : Vec2(1, 0);
    moving = true;
  }
  at += direction * movementSpeed * Unit() * Time::Delta();
  object->SetLocalPosition(Vec3(at, 0));
}

void CellsWatcher::Update() {
  if (!CollisionDetector::mixingCellsSuccess) return;
  // Cleared as it is read, so a merge sounds once, and two in the same frame share one sound.
  CollisionDetector::mixingCellsSuccess = false;
  if (source && soundClip) source->PlayOneShot(soundClip);
}

}  // namespace brinko::cell_sum::Cells
