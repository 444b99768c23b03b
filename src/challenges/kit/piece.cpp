/*
 * Lets a finger drag an object and decides which target it was dropped on. A press notes the home
 * place and the grip, a drag moves the piece, and the release picks a target, tells the game
 * through `onDrop` or `onMiss`, and glides home unless a handler has disabled or doomed the piece.
 * The target comes either from `TargetAt`, at the release, or from the touches that `NoteTouches`
 * gathers along the way.
 */
#include "challenges/kit/piece.h"

#include "challenges/widgets/sound/sound_effects.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/easing.h"
#include "platform/scene/find.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/queries.h"

namespace brinko::kit {
namespace {

constexpr float kGlideSeconds = 0.25f;
// Above the rest of the board, wherever in the tree the piece lies.
constexpr int kLiftedOrder = 30;

// Falls back to the piece's own place when the screen point has no world point, which makes the
// grip of such a press zero.
Vec3 FingerAt(const Object& piece, const PointerEvent& event) {
  return Ui::ScreenToWorld(piece, event.position).value_or(piece.Position());
}

}  // namespace

void Piece::OnPointerDown(const PointerEvent& event) {
  // A piece caught in mid-glide keeps its old home; otherwise the point where it was caught would
  // become its home. This is asked before the glide is cancelled.
  if (!glide || !glide->IsRunning()) home = object->LocalPosition();
  if (glide) glide->Cancel();
  // The offset keeps the piece from jumping to the finger: pressed at x 5.5 with its centre at 5,
  // the grip is -0.5, and a finger at 8 puts the piece at 7.5.
  grip = object->Position() - FingerAt(*object, event);
  dragged = false;
  // What it lies on already, it has not come onto.
  touching.clear();
  if (judgedByLastTouched) NoteTouches();
  // Cleared after `NoteTouches`, which has just set it to a target that the piece was lying on
  // from the start.
  lastTouched = nullptr;
  object->Get<Canvas>()->overrideSorting = true;
  SourceOf(*object).PlayOneShot(PickSound());
  onPress.Emit(object->name);
}

void Piece::OnDrag(const PointerEvent& event) {
  dragged = true;
  object->SetPosition(FingerAt(*object, event) + grip);
  if (judgedByLastTouched) NoteTouches();
}

void Piece::OnPointerUp(const PointerEvent& event) {
  // The board may have been locked since the press, by another finger's answer.
  const bool counts = dragged && CanvasGroup::EffectOn(*object).interactable;
  Ref<Object> target;
  if (counts && judgedByLastTouched) {
    NoteTouches();
    // Let go on targets that it left the last one for, it lies on the nearest of them.
    if (!touching.empty() && std::ranges::find(touching, lastTouched) == touching.end())
      lastTouched = Nearest(touching);
    const Ref<Collider2D> collider = lastTouched ? lastTouched->Get<Collider2D>() : nullptr;
    // A target whose collider has gone dead since the piece came onto it takes no drop, and the
    // release counts as a miss.
    if (collider && collider->IsLive()) target = lastTouched;
  } else if (counts) {
    target = TargetAt(FingerAt(*object, event));
  }
  touching.clear();
  lastTouched = nullptr;
  if (target) {
    onDrop.Emit(*this, *target);
  } else if (counts) {
    onMiss.Emit();
  }
  // A handler may have called `KeepOn` or `Retire`, or doomed the object; gliding home would then
  // undo what it did.
  if (!IsLive() || object->IsDoomed()) return;
  if (dragged) SourceOf(*object).PlayOneShot(DropSound());
  // A tap without a drag comes here too, as the end of the glide is what lowers the piece again.
  MoveTo(home);
}

void Piece::KeepOn(const Object& target) {
  // Only the piece is disabled, and its collider stays on, so pieces with `meetsPieces` can still
  // be dropped on it.
  SetEnabled(false);
  MoveTo(object->Parent()->ToLocal(target.Position()));
}

void Piece::Retire() {
  if (glide) glide->Cancel();
  SetEnabled(false);
  object->Get<Collider2D>()->SetEnabled(false);
  object->Get<Canvas>()->overrideSorting = false;
}

// `home` needs no change here, as the next press reads it from where the piece then lies.
void Piece::Revive() {
  object->Get<Collider2D>()->SetEnabled(true);
  SetEnabled(true);
}

void Piece::MoveTo(Vec3 localPosition) {
  glide = std::make_shared<const Tween>(
      Tween::MoveLocal(object, localPosition, kGlideSeconds)
          .Easing(Ease::OutCubic)
          .Then(*this, [this] { object->Get<Canvas>()->overrideSorting = false; }));
}

bool Piece::IsTarget(const Collider2D& collider) const {
  const Ref<Piece> piece = collider.object->GetInParents<Piece>();
  // The piece is looked for up the tree, so a collider on a child of a piece counts as that
  // piece's. Its own are ruled out even with `meetsPieces`.
  return collider.IsLive() && !(piece && (!meetsPieces || piece.Get() == this));
}

void Piece::NoteTouches() {
  const Outline2D own = object->Get<Collider2D>()->WorldOutline();
  std::vector<Ref<Object>> now;
  std::vector<Ref<Object>> came;
  for (const Ref<Collider2D>& collider : FindComponents<Collider2D>()) {
    if (!IsTarget(*collider) || !collider->WorldOutline().Overlaps(own)) continue;
    now.emplace_back(collider->object);
    if (std::ranges::find(touching, now.back()) == touching.end()) came.push_back(now.back());
  }
  // Of the targets that it comes onto in one step, the nearest is the one it came onto.
  if (!came.empty()) lastTouched = Nearest(came);
  touching = std::move(now);
}

// `targets` must not be empty, since the result of the search is read unchecked; both callers test
// for that.
Ref<Object> Piece::Nearest(const std::vector<Ref<Object>>& targets) const {
  const Vec2 centre = object->Get<Collider2D>()->WorldOutline().Extent().Center();
  return *std::ranges::min_element(targets, {}, [&](const Ref<Object>& target) {
    return glm::distance(target->Get<Collider2D>()->WorldOutline().Extent().Center(), centre);
  });
}

Ref<Object> Piece::TargetAt(Vec3 finger) const {
  const Outline2D own = object->Get<Collider2D>()->WorldOutline();
  Ref<Object> best;
  float bestDistance = 0;
  for (const Ref<Collider2D>& collider : FindComponents<Collider2D>()) {
    if (!IsTarget(*collider)) continue;
    const Outline2D outline = collider->WorldOutline();
    if (!outline.Overlaps(own)) continue;
    // A target under the finger counts as distance 0 and so beats one that is merely overlapped,
    // however near its centre. On a tie the first found stays.
    const float distance =
        collider->Contains(finger) ? 0 : glm::distance(outline.Extent().Center(), Vec2(finger));
    if (best && distance >= bestDistance) continue;
    best = collider->object;
    bestDistance = distance;
  }
  return best;
}

Piece& MakePiece(Object& object) {
  object.Add<BoxCollider2D>();
  // The canvas is made with its lifted order switched off, and a press switches it on.
  Canvas::AddSorted(object, kLiftedOrder).overrideSorting = false;
  return object.Add<Piece>();
}

}  // namespace brinko::kit
