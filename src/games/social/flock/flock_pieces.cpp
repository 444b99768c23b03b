/*
 * Flies the birds, drifts the face clouds and scrolls the sea. Birds and clouds steer by local
 * position, x across and y ahead, so distances between them hold only while they share a parent.
 * The leader's Update writes the game's isTouchingLeader, and the followers read it to choose
 * between the bird ahead and their own place. A contact goes from the bird to the cloud's
 * Triggered, then to the game's Score. Each piece needs its game set before its Update runs.
 */
#include <cmath>

#include "core/texts.h"
#include "games/social/flock/flock.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko::flock {
namespace {

/// How quickly a bird closes on where it wants to be, each second.
constexpr float kSteer = 2.5f;
/// How far back a follower keeps from the bird ahead, and how near two clouds may show up.
constexpr float kChainGap = 1.5f;
constexpr float kCloudRoom = 2;
// Seconds before a follower that stays held can call PlayWrongBirdTouch again.
constexpr float kWrongBirdPause = 4;
/// Wing beats of the followers in flight: how fast, and how far the wings fold.
constexpr float kFlaps = 7;
constexpr float kFlapDepth = 0.3f;
/// How far to the sides the sea's pieces lie, so that the narrowest sky still shows them whole.
constexpr int kSpread = 4;

Vec2 PositionOf(const Object& object) {
  return Vec2(object.LocalPosition());
}

void PlaceAt(Object& object, Vec2 at) {
  object.SetLocalPosition(Vec3(at, 0));
}

}  // namespace

Vec2 Bird::SkyPosition() const {
  return PositionOf(*object);
}

// The birds before this one must already be in birdList. The flight in lasts 2 s for index 0 and 5
// s for index 6; until it ends, isReady keeps Update from pulling against the tween.
void Bird::Init(Vec2 place, int index) {
  isReady = false;
  isTouching = false;
  initialPosition = place;
  if (index > 0) birdToFollow = game->birdList[index - 1];
  object->SetActive(true);
  Tween::MoveLocal(object, Vec3(place, 0), 2 + 0.5f * index)
      .Easing(Ease::InOutSine)
      .Then(*this, [this] { isReady = true; });
}

void Bird::Update() {
  if (!isReady) return;
  // The part of the gap closed in this frame: 0.25 for a frame of 0.1 s. The cap keeps a frame
  // longer than 0.4 s from overshooting.
  const float share = std::min(1.0f, kSteer * Time::Delta());
  Vec2 target = initialPosition;
  if (isLeader) {
    game->isTouchingLeader = isTouching;
    if (isTouching) {
      game->HideHandHint();
      // The finger is stored in pixels and converted on each frame, so a finger that rests still
      // steers.
      target = game->SkyPoint(finger) + Vec2(0, game->zAdjust);
    }
    // Only the first target is stored, and Init does not clear it; the leader steers by the offset
    // from it.
    if (!std::exchange(firstTouchSet, true)) firstTouchPos = target;
    const Vec2 d = target - firstTouchPos;
    PlaceAt(*object, SkyPosition() + (d - SkyPosition()) * share);
    return;
  }
  if (game->isTouchingLeader && birdToFollow) {
    target = birdToFollow->SkyPosition() - Vec2(0, kChainGap);
  } else if (isTouching && notLeaderTouchDelay < Time::Now()) {
    notLeaderTouchDelay = Time::Now() + kWrongBirdPause;
    game->PlayWrongBirdTouch();
  }
  PlaceAt(*object, SkyPosition() + (target - SkyPosition()) * share);
  FlyBy(game->isTouchingLeader);
}

void Bird::FlyBy(bool flying) {
  // Strung out behind the leader, the followers beat their wings.
  Object& body = *object->Find("Body");
  // An angle in radians: the width swings between 1 and 0.7, about 2.2 beats a second. Back at 0,
  // the wings are fully open.
  flap = flying ? flap + Time::Delta() * kFlaps : 0;
  body.SetLocalScale(Vec3(1 - kFlapDepth * std::abs(std::sin(flap)), 1, 1));
}

void Bird::OnPointerDown(const PointerEvent& event) {
  isTouching = true;
  finger = event.position;
}

void Bird::OnDrag(const PointerEvent& event) {
  finger = event.position;
}

void Bird::OnPointerUp(const PointerEvent&) {
  isTouching = false;
}

void Bird::OnTriggerEnter2D(Collider2D& other) {
  const Ref<FaceCloud> cloud = other.object->Get<FaceCloud>();
  // Several birds can reach one cloud; Triggered sets hit, so only the first of them scores.
  if (!cloud || cloud->hit || !object->IsActive()) return;
  cloud->Triggered();
  if (cloud->isBad) {
    game->Score(-1);
    for (const Ref<Bird>& bird : game->birdList) {
      if (bird->object->IsActive()) bird->DamageEffect();
    }
  } else {
    game->Score(1);
  }
}

void Bird::DamageEffect() {
  Object& body = *object->Find("Body");
  // A second hit may come while the body is still tilted, so the new shake starts from a level
  // pose.
  Tween::Cancel(body);
  body.SetLocalEuler(Vec3(0));
  Tween::RotateLocal(body, Vec3(0, 0, 14), 0.07f).PingPong(3);
}

Vec2 FaceCloud::SkyPosition() const {
  return PositionOf(*object);
}

void FaceCloud::Init(const CloudWord& word, Asset<Sprite> face, Color color, bool bad) {
  idWord = word.id;
  isBad = bad;
  object->Find("Words/Text")->Get<Label>()->text = Texts::GetTextActivities(word.id);
  object->Get<Image>()->color = color;
  if (face) object->Find("Face")->Get<Image>()->sprite = std::move(face);
  object->SetActive(false);
  object->name = bad ? "face_bad" : "face_good";
  object->Get<Collider2D>()->SetEnabled(true);
}

// On the first level x is drawn between -4 and 4, on the third between -6 and 6. An early return
// leaves the cloud hidden.
void FaceCloud::Show() {
  cloudSpeed = 1;
  hit = false;
  object->Get<Collider2D>()->SetEnabled(true);
  const int level = game->CurrentLevel() + 1;
  const Vec2 at(static_cast<float>(Random::Range(-(level + 3), level + 3)), 2 * game->viewSize);
  for (const Ref<FaceCloud>& other : game->faceList) {
    if (other == Ref<FaceCloud>(*this) || !other->object->IsActive()) continue;
    // A cloud that would show up on another one waits for its next turn.
    if (glm::length(other->SkyPosition() - at) < kCloudRoom) return;
  }
  object->SetLocalScale(1);
  PlaceAt(*object, at);
  object->SetActive(true);
}

void FaceCloud::Update() {
  if (!game->IsPlaying()) return;
  // With a viewSize of 10 a cloud enters at 20 and is put away below -30, about 10 s later at a
  // speed of 5.
  if (SkyPosition().y < -3 * game->viewSize) {
    object->SetActive(false);
    return;
  }
  PlaceAt(*object, SkyPosition() - Vec2(0, Time::Delta() * game->globalSpeed * cloudSpeed));
}

void FaceCloud::Triggered() {
  hit = true;
  object->Get<Collider2D>()->SetEnabled(false);
  Tween::Scale(object, Vec3(isBad ? 0.8f : 1.25f, isBad ? 0.8f : 1.25f, 1), 0.15f).PingPong(1);
  // The clip is the id without its prefix: "value_love" plays "love". An id shorter than the
  // prefix would make substr throw.
  game->PlayOnce(idWord.substr(std::string_view("value_").size()));
  Run(Hide());
}

// The cloud drifts on for a second, then leaves at triple speed; Show sets the speed back.
Task FaceCloud::Hide() {
  co_await Seconds(1);
  cloudSpeed = 3;
  co_await Seconds(2);
  object->SetActive(false);
}

void Sea::CreateWorld(Asset<Sprite> island, Asset<Sprite> cloud) {
  constexpr int kPool = 50;
  float sum = 0;
  for (int i = 0; i < kPool; ++i) {
    Image& piece = containerIslands->AddRectChild("Island").Add<Image>(island);
    piece.preserveAspect = true;
    const float side = 2.5f + static_cast<float>(Random::Range(0, 2));
    piece.object->Rect().SetSize(Vec2(side));
    piece.object->SetLocalEuler(Vec3(0, 0, static_cast<float>(Random::Range(-20, 20))));
    if (Random::Range(0, 2) == 0) piece.object->SetLocalScale(Vec3(-1, 1, 1));
    PlaceAt(*piece.object, Vec2(static_cast<float>(Random::Range(-kSpread, kSpread + 1)), sum));
    // Islands lie 15 to 24 units apart, and the sum ends one gap past the last, which is the
    // length that Update scrolls before it starts over.
    sum += 15 + static_cast<float>(Random::Range(0, 10));
  }
  lastIslandPos = sum;
  float total = 0;
  for (int i = 0; i < kPool; ++i) {
    Image& piece = containerClouds->AddRectChild("Cloud").Add<Image>(cloud);
    piece.preserveAspect = true;
    piece.color = Color(1, 1, 1, 0.45f);
    piece.object->Rect().SetSize(Vec2(3 + static_cast<float>(Random::Range(0, 3))));
    PlaceAt(*piece.object, Vec2(static_cast<float>(Random::Range(-kSpread, kSpread + 1)), total));
    total += 10 + static_cast<float>(Random::Range(0, 10));
  }
  lastCloudPos = total;
}

void Sea::Update() {
  if (!game->IsPlaying()) return;
  constexpr float kOffset = 10;
  const float step = Time::Delta() * game->globalSpeed;
  PlaceAt(*containerIslands, PositionOf(*containerIslands) - Vec2(0, step));
  // Clouds pass at twice the islands' speed, so each container wraps on its own.
  PlaceAt(*containerClouds, PositionOf(*containerClouds) - Vec2(0, 2 * step));
  if (PositionOf(*containerIslands).y < -lastIslandPos - kOffset) {
    PlaceAt(*containerIslands, Vec2(0, 3 * kOffset));
  }
  if (PositionOf(*containerClouds).y < -lastCloudPos - kOffset) {
    PlaceAt(*containerClouds, Vec2(0, 3 * kOffset));
  }
}

}  // namespace brinko::flock
