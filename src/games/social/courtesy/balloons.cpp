/*
 * Builds stands of drifting balloons, lets the child drag balloons, and reacts when they enter or
 * leave trigger zones. BalloonDrag and the zones share two flags: isTouched lets drag events move
 * a balloon, and isExample makes it ignore presses. A zone therefore ends a drag by clearing
 * isTouched, and the finger has to press again before the balloon moves. Integer draws leave out
 * their upper bound, so a range over n items gives 0 to n - 1.
 */
#include "games/social/courtesy/balloons.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"

namespace brinko::courtesy {
namespace {

/// Two different places drawn, exchanged, as many times as asked.
template <class T>
void SwapDrawn(std::vector<T>& items, int times) {
  const int n = static_cast<int>(items.size());
  for (int k = 0; k < times; ++k) {
    const int a = Random::Range(0, n);
    int b = Random::Range(0, n);
    // Equal draws take the next place, wrapping at the end: with five items, 4 and 4 become 4 and
    // 0. A single item is swapped with itself.
    if (a == b) b = (a + 1) % n;
    std::swap(items[a], items[b]);
  }
}

}  // namespace

void BalloonGenerator::Generate() {
  const int n = rx * ry;
  generated.clear();
  sel.clear();
  int c = 0;
  int s = 0;
  for (int i = 0; i < n; ++i) {
    Object& balloon = balloon_def[s].prefab->Instantiate(object);
    for (const Ref<Renderer>& renderer : balloon.GetAllInChildren<Renderer>(Search::All))
      renderer->GetMaterial()->color = colors[c].color;
    balloon.SetLocalScale(Random::Range(0.9f, 1.5f));
    BalloonMagicWords& drift = balloon.Add<BalloonMagicWords>();
    drift.force = 5;
    drift.color_id = c;
    drift.shape_id = s;
    generated.push_back(drift);
    // The two counters wrap separately, so colours and shapes pair up in changing ways: three
    // colours and two shapes give six different balloons before the first pair returns.
    c = (c + 1) % static_cast<int>(colors.size());
    s = (s + 1) % static_cast<int>(balloon_def.size());
  }
  // The offered four are neighbours in the order of creation, so their colours differ when there
  // are at least four colours. They must be picked before generated is shuffled, and the grid must
  // hold at least four balloons. With 12 balloons the run starts at 0 to 7 and ends at 10 at the
  // latest.
  const int a = Random::Range(0, std::max(n - 4, 1));
  for (int j = 0; j < 4; ++j)
    sel.push_back(generated[a + j]);
  SwapDrawn(sel, 4);
  // Shuffling the references decides which balloon gets which grid place, which hides the regular
  // cycle of colours and shapes.
  SwapDrawn(generated, n);
  for (int j = 0; j < ry; ++j) {
    for (int k = 0; k < rx; ++k) {
      const float v = Random::Range(-rands, rands);
      const float u = Random::Range(-rands, rands);
      const float w = Random::Range(-randz, randz);
      // Before the random shift, four columns at a spacing of 0.4 lie at x from -0.8 to 0.4, and
      // three rows at y from -0.6 to 0.2.
      generated[k + j * rx]->object->SetLocalPosition(
          {sep * (k - rx * 0.5f) + u, sep * (j - ry * 0.5f) + v, w});
    }
  }
}

void BalloonMagicWords::Start() {
  rb = object->Get<Rigidbody>();
  Run(ChangeDirectionCoroutine());
}

void BalloonMagicWords::Update() {
  if (rb) rb->AddForce(vectorForce);
}

void BalloonMagicWords::ChangeDirection() {
  const float x = Random::Value();
  const float y = Random::Value();
  const float z = Random::Value();
  // Each axis gets the full force with its own random sign, which gives eight possible diagonals.
  // The new one may equal the old one.
  vectorForce = {x > 0.5f ? force : -force, y > 0.5f ? force : -force, z > 0.5f ? force : -force};
}

Task BalloonMagicWords::ChangeDirectionCoroutine() {
  while (true) {
    // The first direction is drawn before any waiting, so a balloon drifts at once. A contact
    // draws another without restarting the five seconds.
    ChangeDirection();
    co_await Seconds(5);
  }
}

Vec3 BalloonDrag::FingerPoint() const {
  return _mainCamera->ScreenToWorld(Vec3(Input::PointerPosition(), _screenPoint.z));
}

void BalloonDrag::OnPress() {
  if (isExample) return;
  if (!_mainCamera) _mainCamera = Camera::Main();
  OnTouched.Emit();
  isTouched = true;
  // The screen depth has to be stored before the offset is taken, because FingerPoint reads it.
  // The offset keeps the balloon from jumping to centre itself under the finger.
  _screenPoint = _mainCamera->WorldToScreen(object->Position());
  _offset = object->Position() - FingerPoint();
}

void BalloonDrag::OnPressDrag() {
  if (!isTouched) return;
  object->SetPosition(FingerPoint() + _offset);
  OnDrag.Emit();
}

void BalloonDrag::OnRelease() {
  OnReleased.Emit();
}

void BalloonDestroyer::OnTriggerExit(Collider& other) {
  LogInfo("Collision Detected");
  if (other.object->tag == "Balloon") other.object->Destroy();
}

}  // namespace brinko::courtesy

namespace brinko::courtesy {

int OtherExample(int chosen, int n, int draws) {
  // The range stops short of the last kind, and n > 1 keeps it from being empty. With n = 2 and
  // chosen = 0 each draw gives 0, and the search below then returns 1.
  for (int draw = 0; draw < draws && n > 1; ++draw) {
    const int drawn = Random::Range(0, n - 1);
    if (drawn != chosen) return drawn;
  }
  // With fewer than three kinds the draws can never find another: take the first other kind.
  for (int kind = 0; kind < n; ++kind)
    if (kind != chosen) return kind;
  return -1;
}

Vec3 ChallengeLevel1c::GetRandomPointInArea(const Bounds& b) {
  return {Random::Range(b.min.x, b.max.x), Random::Range(b.min.y, b.max.y),
          Random::Range(b.min.z, b.max.z)};
}

void ChallengeLevel1c::Start() {
  const int n = static_cast<int>(balloonExamples.size());
  if (n == 0) return;
  for (const Ref<BalloonDrag>& example : balloonExamples)
    example->object->SetActive(false);
  // The maximum keeps the range valid for a single example, which is then index 0; four examples
  // give 0 to 2.
  chosenId = Random::Range(0, std::max(n - 1, 1));
  Object& example = *balloonExamples[chosenId]->object;
  example.SetActive(true);
  if (const Ref<Renderer> area = randomArea ? randomArea->Get<Renderer>() : Ref<Renderer>()) {
    _bounds = area->WorldBounds();
  }
  Object& copy = example.Copy(example.Parent());
  copy.SetLocalScale(1);
  Vec3 at = GetRandomPointInArea(_bounds);
  // The drawn depth is replaced, so the copy lies at the lowest z of the area.
  at.z = _bounds.min.z;
  copy.SetPosition(at);
  // The copy can be dragged because its example flag is cleared, while the sample it came from is
  // left as it is.
  copy.Get<BalloonDrag>()->isExample = false;
  copy.Get<BalloonDrag>()->isChosenOne = true;
  const int m = static_cast<int>(materialList.size());
  for (const Ref<Object>& place : balloonPositions) {
    place->SetActive(false);
    const int kind = OtherExample(chosenId, n);
    // With a single kind there is nothing different to show, so the place stays empty.
    if (kind < 0) continue;
    Object& other = balloonExamples[kind]->object->Copy(example.Parent());
    other.SetActive(true);
    other.SetLocalScale(Random::Range(0.7f, 1.0f));
    other.SetPosition(place->Position());
    if (m > 0) {
      const Asset<Material> material = materialList[Random::Range(0, std::max(m - 1, 1))];
      for (const Ref<Renderer>& renderer : other.GetAllInChildren<Renderer>(Search::All))
        renderer->SetMaterial(material);
    }
    BalloonDrag& drag = *other.Get<BalloonDrag>();
    drag.isExample = false;
    drag.isChosenOne = false;
    // The drop zone sends a wrong balloon back to this point.
    drag.initialPosition = place->Position();
  }
}

void ChallengeLevel1c::OnTriggerEnter(Collider& other) {
  const Ref<BalloonDrag> balloon = other.object->Get<BalloonDrag>();
  if (!balloon || balloon->isExample) return;
  // The drag ends before the balloon is moved, or the next drag event would pull it back to the
  // finger. The right copy stays where it entered.
  balloon->isTouched = false;
  if (!balloon->isChosenOne) balloon->object->SetPosition(balloon->initialPosition);
}

void ChallengeLevel3a::Check() {
  if (isClose) snappingObject->SetPosition(object->Position());
}

void ChallengeLevel3a::OnTriggerEnter(Collider& other) {
  if (other.object != snappingObject) return;
  if (const Ref<BalloonDrag> balloon = snappingObject->Get<BalloonDrag>()) {
    // Marking the caught balloon as an example makes it ignore later presses, which is what keeps
    // it in the zone.
    balloon->isExample = true;
    balloon->isTouched = false;
  }
  snappingObject->SetPosition(object->Position());
}

}  // namespace brinko::courtesy
