/*
 * Moves the thrown ring and lets the towers count the rings that reach them. In each frame of play
 * the ring either aims along the companion's facing or follows its arc; a throw fixes the aim, and
 * landing leaves a copy behind and brings the ring back to rest. A throw is handled on two
 * separate paths: the ring records it, at once for a miss and on landing for a hit, while a tower
 * counts it towards the round as soon as the ring enters its trigger. The tag "HIT" joins the two,
 * since towers answer to nothing else.
 */
#include "games/numbers/rings/ring_pieces.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "core/texts.h"
#include "games/numbers/rings/rings.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "shell/palettes.h"

namespace brinko::rings {
namespace {

constexpr float kAimHeight = 0.9f;
constexpr float kLandingHeight = 0.8f;
constexpr float kRestHeight = 0.2f;
// Degrees a physics step about each axis, for a ring thrown at nothing.
constexpr Vec3 kTumble{5, 6, 7};
// The tumble is given for a physics step but applied once a frame: at 50 steps and 60 frames a
// second, a frame covers 0.83 of a step, so about 4.2 degrees about x.
constexpr float kStepsPerFrame = 50.0f / 60;

/// Turns `from` towards `to` along the arc between them, their lengths blended on the way.
Vec3 SlerpVector(Vec3 from, Vec3 to, float t) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  // A vector without length has no direction to divide out, so such a pair is blended straight.
  if (fromLength < 1e-6f || toLength < 1e-6f) return glm::mix(from, to, t);
  const Vec3 a = from / fromLength;
  const Vec3 b = to / toLength;
  // Rounding can carry the dot product just past 1, where acos gives NaN. For a near-zero angle
  // the division by its sine is skipped and `a` serves as the direction.
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  Vec3 direction = a;
  if (angle > 1e-5f) {
    direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
  }
  return direction * glm::mix(fromLength, toLength, t);
}

}  // namespace

void RIN_Ring::Init(Object& companion) {
  // The scale at this moment becomes the ring's size in flight, so the model must be scaled before
  // Init; Restore shows it at half that size.
  initScale = object->LocalScale();
  companionTransform = companion;
  object->tag = "HIT";
  Restore();
}

void RIN_Ring::Update() {
  if (!game) return;
  // Outside play, a ring still in the air goes back without landing, so it leaves no copy and
  // records no hit.
  if (game->gameStatus != Challenge_MAT_VIS_1_Rings::GAME_STATUS::Playing) {
    // At rest it keeps its colour, rather than flickering through the palette.
    if (isFlying ||
        object->Position() != companionTransform->Position() + Vec3(0, kRestHeight, 0)) {
      Restore();
    }
    return;
  }
  if (isFlying) {
    Fly();
  } else {
    Aim();
  }
}

void RIN_Ring::Aim() {
  const Ray ray{companionTransform->Position() + Vec3(0, kAimHeight, 0),
                companionTransform->Forward()};
  if (const std::optional<RayHit> hit = Physics::Raycast(ray, kEndlessRay, game->towerLayer)) {
    niceTrow = true;
    targetPostion = hit->object->Position() + Vec3(0, kLandingHeight, 0);
    // Flight time grows with distance: at the default 0.5, a tower 3 units away takes 1.5 seconds.
    // A miss has a fixed 2 seconds.
    journeyTime = journeyTimeInitial * hit->distance;
    targetTower = hit->object;
    return;
  }
  niceTrow = false;
  journeyTime = journeyTimeInitial * 4;
  // The y of the rotation's quaternion is the sine of half the yaw, so the landing point follows
  // the swing: 30 degrees gives x = 2.59.
  targetPostion = {10 * companionTransform->Rotation().y, 0, 5};
  // A ring thrown at nothing lands where it falls, not by a tower that an earlier aim crossed.
  targetTower = {};
}

void RIN_Ring::Fly() {
  if (!niceTrow) {
    object->SetLocalEuler(object->LocalEuler() + kTumble * kStepsPerFrame);
  }
  const Vec3 from = companionTransform->Position();
  // The centre lies 1 below the midpoint, which makes the turn about it an upward arc. From (0, 0,
  // 0) to (0, 0, 4) the centre is (0, -1, 2) and both arms are 2.24 long, so halfway the ring is
  // 1.24 high.
  const Vec3 center = (from + targetPostion) / 2.0f - Vec3(0, 1, 0);
  const float share = std::clamp((Time::Now() - startTime) / journeyTime, 0.0f, 1.0f);
  object->SetPosition(center + SlerpVector(from - center, targetPostion - center, share));
  if (glm::distance(object->Position(), targetPostion) < 1e-5f || share >= 1) Arrive();
}

void RIN_Ring::Trow() {
  if (!game || game->gameStatus != Challenge_MAT_VIS_1_Rings::GAME_STATUS::Playing) return;
  // The aim of this very frame, which the ring's own update may not have taken yet.
  Aim();
  object->SetLocalScale(initScale);
  startTime = Time::Now();
  // From here until Restore, Update flies the ring instead of aiming it, so target and flight time
  // stay as just taken.
  isFlying = true;
  if (niceTrow) return;
  // A miss counts when thrown, not when it lands. AddRing sets the count back to 0, so the intro
  // repeats after three misses with no counted ring between them.
  ++game->timesIncorrect;
  const std::vector<int>& drawn = game->randomNumbersToBeUsed;
  if (!drawn.empty()) {
    const int entry = Random::Pick(drawn);
    // With one tower out, the list holds its number; with several, it holds list indices, one
    // lower: entry 4 is then tower 5.
    const int number = drawn.size() > 1 ? entry + 1 : entry;
    game->RecordThrow(number, false);
  }
  if (game->timesIncorrect == 3) {
    game->PlayIntro();
    game->timesIncorrect = 0;
  } else if (Random::Range(0, 100) >= 71) {
    ShowFailMessage();
  }
}

void RIN_Ring::ShowFailMessage() {
  Run(FailMessage());
}

Task RIN_Ring::FailMessage() {
  co_await Seconds(1);
  const std::string_view key = Random::Pick(messages);
  Banner().SetOneLine(Texts::GetTextActivities(key));
  Banner().ShowMessage(2);
  if (!game) co_return;
  if (key == "companion_oh_was_close") {
    game->PlayOhWasClose();
  } else {
    game->PlayTryAgain();
  }
}

void RIN_Ring::Arrive() {
  Paint(currentRingColor);
  if (game->ringFit) {
    Object& copy = game->ringFit->Instantiate();
    // The tag lets ClearRings find the copy and keeps towers from counting it.
    copy.tag = "Disposable";
    copy.SetLocalScale(0.25f);
    copy.SetPosition(object->Position());
    copy.SetRotation(object->Rotation());
    // As the tower's child, the copy slides away with it when the round ends.
    if (targetTower) copy.SetParent(targetTower, Keep::World);
    for (const Ref<MeshRenderer>& renderer : copy.GetAllInChildren<MeshRenderer>()) {
      renderer->GetMaterial()->color = currentRingColor;
    }
    game->Run(Straighten(copy, targetTower));
  }
  if (niceTrow) {
    if (const Ref<RIN_Tower> tower = targetTower ? targetTower->Get<RIN_Tower>() : nullptr) {
      game->RecordThrow(tower->towerNumber, true);
    }
    game->PlayClingRing();
    if (game->particleRingOk) {
      game->particleRingOk->object->SetPosition(object->Position());
      game->particleRingOk->Play();
    }
  }
  // This comes last because it clears the target and draws a new colour, both needed above.
  Restore();
}

Task RIN_Ring::Straighten(Ref<Object> copy, Ref<Object> tower) {
  if (!tower) co_return;
  const Vec3 axis = tower->Position();
  co_await Seconds(1);
  if (!copy) co_return;
  copy->SetRotation(kNoRotation);
  copy->SetPosition({axis.x, copy->Position().y, axis.z});
}

void RIN_Ring::Restore() {
  if (!companionTransform) return;
  object->tag = "HIT";
  isFlying = false;
  niceTrow = false;
  object->SetPosition(companionTransform->Position() + Vec3(0, kRestHeight, 0));
  object->SetRotation(kNoRotation);
  targetPostion = Vec3(0);
  targetTower = {};
  if (game) currentRingColor = game->GetColor();
  Paint(currentRingColor);
  object->SetLocalScale(initScale / 2.0f);
}

void RIN_Ring::Paint(Color color) {
  for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>()) {
    renderer->GetMaterial()->color = color;
  }
}

void RIN_Tower::Wake() {
  if (const Ref<Object> holder = object->Find("tower_segments")) {
    for (int i = 0; i < holder->ChildCount(); ++i) {
      const Ref<MeshRenderer> renderer = holder->Child(i).GetInChildren<MeshRenderer>();
      // Skipping children without a mesh keeps segments and colours paired by index, and the
      // tower's number equal to the segments it can light.
      if (!renderer) continue;
      segments.push_back(renderer);
      originalSegmentColors.push_back(renderer->GetMaterial()->color);
    }
  }
  towerNumber = static_cast<int>(segments.size());
  numberTransform = object->Find("number");
  numberTransform2 = object->Find("number_2");
}

bool RIN_Tower::IsOpen() const {
  const Ref<Collider> trigger = object->Get<Collider>();
  return trigger && trigger->IsEnabled();
}

void RIN_Tower::Restore() {
  // A Shine left running would go on tinting its segment and change the trigger again after the
  // reset.
  shine.Stop();
  full = false;
  if (numberTransform) numberTransform->SetLocalScale(1);
  if (numberTransform2) numberTransform2->SetLocalScale(0.5f);
  currentSegment = 0;
  object->Get<Collider>()->SetEnabled(true);
  for (size_t i = 0; i < segments.size(); ++i) {
    segments[i]->GetMaterial()->color = originalSegmentColors[i];
  }
}

void RIN_Tower::OnTriggerEnter(Collider& other) {
  if (other.object->tag == "HIT" && IsOpen()) Hit();
}

void RIN_Tower::Hit() {
  // Closed at once, so that one ring cannot count twice. Shine opens it again after half a second,
  // unless the tower is then full.
  object->Get<Collider>()->SetEnabled(false);
  if (game) game->AddRing();
  segmentToShine = currentSegment;
  shine.Stop();
  shine = Run(Shine());
}

Task RIN_Tower::Shine() {
  const Color lit = game ? game->towerSegmentCompleteColor : kWhite;
  float t = 0;
  while (t < 1) {
    if (segmentToShine < static_cast<int>(segments.size())) {
      segments[segmentToShine]->GetMaterial()->color = kWhite + (lit - kWhite) * t;
    }
    t += 2 * Time::Delta();
    co_await NextFrame();
  }
  object->Get<Collider>()->SetEnabled(true);
  // In a tower of 3, the first two rings move this from 0 to 1 to 2; the third finds no next
  // segment and fills the tower.
  if (currentSegment < static_cast<int>(segments.size()) - 1) {
    ++currentSegment;
    co_return;
  }
  full = true;
  object->Get<Collider>()->SetEnabled(false);
  for (const Ref<Object>& sign : {numberTransform, numberTransform2}) {
    if (!sign) continue;
    Tween::Scale(sign, Vec3(3), 0.4f).Easing(Ease::OutSine);
    for (const Ref<MeshRenderer>& renderer : sign->GetAllInChildren<MeshRenderer>()) {
      renderer->GetMaterial()->color = UIViewsController::GetColorBrinko("red");
    }
  }
  if (game) game->PlayNumberSound(towerNumber);
}

}  // namespace brinko::rings
