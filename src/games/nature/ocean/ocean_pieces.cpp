/*
 * Moves the waste under the child's finger and makes the sea animals wander. A press starts a
 * drag, LateUpdate slides the held piece in depth towards the basket, and OnRelease hands the rest
 * of that slide to ReleaseMove; both advance the same `interpolator`. LateUpdate then decides when
 * the piece has dropped, which collects it and starts Settle. Presses and frames do nothing until
 * Start has set `initialized`, and Start relies on what Wake looked up. CreateMarineAnimals fills
 * the lists that Instances reads and gives each animal a RandomMovement, which draws a new leg
 * whenever the last one ends.
 */
#include "games/nature/ocean/ocean_pieces.h"

#include "challenges/kit/turn_game.h"
#include "challenges/widgets/cameras/touch_cameras.h"
#include "content/vfs.h"
#include "content/word_objects.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"

namespace brinko::NAT_KIN_Recycle_Ocean_1 {
namespace {

constexpr float kFallSeconds = 10;
constexpr float kTouchArea = 3;
/// A piece held at the basket's own point is at its height, give or take the rounding.
constexpr float kLevelTolerance = 0.01f;

float Uniform(float low, float high) {
  return Random::Range(low, high);
}

/// Between the two, on the side of the origin that a coin toss chooses.
float Mirrored(float low, float high) {
  const float value = Uniform(low, high);
  // With 4 and 12 the result lies in 4 to 12 or in -12 to -4, so the stretch around the origin
  // stays free.
  return Uniform(0.0f, 1.0f) > 0.5f ? value : -value;
}

}  // namespace

void DragWasteObject::Wake() {
  body = object->Get<Rigidbody>();
  // Kept as the base for RefreshScale, which multiplies this and not the present scale; otherwise
  // the factor would compound from frame to frame.
  originalScale = object->LocalScale();
  cam = Camera::Main();
  m_audioSource = object->Add<AudioSource>();
  m_boxCol = object->Get<BoxCollider>();
}

// Reads wasteType and isWasteOnAnimal, so whoever creates the piece must set them before this
// runs. Other kinds than glass and metal leave hitClips empty and so collide without a sound.
void DragWasteObject::Start() {
  if (wasteType == WasteType::GLASS || wasteType == WasteType::METAL) {
    const std::string_view kind = wasteType == WasteType::GLASS ? "glass" : "metal";
    for (int k = 1; k <= 3; ++k)
      hitClips.push_back(kit::Effect(fmt::format("Effects/underwater_{}_{}", kind, k)));
  }
  // Remembered before Fall enlarges the box, so that OnRelease can put the true size back.
  if (m_boxCol) boxColInitSize = m_boxCol->Size();
  initialized = true;
  if (!isWasteOnAnimal) Fall();
}

void DragWasteObject::Fall() {
  if (!body) return;
  body->isKinematic = false;
  After(kFallSeconds, [this] {
    // A piece taken up or dropped within the ten seconds is left alone; freezing it now would stop
    // it on its way into the basket.
    if (isDragging || dropped) return;
    body->isKinematic = true;
    // Grown for the finger only once it lies still: pieces that fall side by side would push each
    // other away.
    if (m_boxCol) m_boxCol->size = boxColInitSize * kTouchArea;
  });
}

float DragWasteObject::distanceToBasket() const {
  // Without a basket the distance counts as 0, which leaves the scale at its original value.
  return basket ? glm::distance(object->Position(), basket->Position()) : 0;
}

float DragWasteObject::scaleValueByDistance() const {
  return std::abs(distanceToBasket() / maxDistance * scaleMultiplier);
}

void DragWasteObject::RefreshScale() {
  const float value = scaleValueByDistance();
  // With the default multiplier and maximum both at 50, the value equals the distance: half a unit
  // from the basket gives 1.5 times the original size, or 1.05 times for a piece from an animal.
  // At the basket both come back to 1.
  object->SetLocalScale(originalScale * (isWasteOnAnimal ? 1 + value / 10 : 1 + value));
}

Vec3 DragWasteObject::ScreenOf(Vec3 world) const {
  return cam->WorldToScreen(world);
}

void DragWasteObject::OnPress() {
  // One in the basket already stays there.
  if (!initialized || !canDrag || dropped) return;
  m_audioSource->PlayOneShot(kit::Effect("Effects/water_pick"));
  isDragging = true;
  // A finger that holds a piece does not turn the view.
  NoGyro::locked = true;
  // Physics must let go while the finger sets the position, or gravity and collisions would pull
  // against it.
  if (body) body->isKinematic = true;
  if (isWasteOnAnimal) {
    thingPicked = true;
    // Hung on the camera, the piece no longer follows the animal; thingPicked tells LateUpdate to
    // start the one shrink.
    object->SetParent(cam->object, Keep::World);
  }
}

void DragWasteObject::LateUpdate() {
  if (!initialized || !cam || !body) return;
  if (basket) {
    if (isDragging && !dropped) {
      if (interpolator < 1) {
        interpolator = std::min(interpolator + Time::Delta() / movementDuration, 1.0f);
      } else if (wasteOverBasket) {
        wasteOverBasket();
      }
      // The mix starts from the piece's present depth, which the last frame already moved, so the
      // approach speeds up. From depth 5 towards 2, a share of 0.04 gives 4.88 and the next, 0.08,
      // gives about 4.65; at 1 the depths are equal.
      const float depth =
          glm::mix(ScreenOf(object->Position()).z, ScreenOf(basket->Position()).z, interpolator);
      const Vec2 finger = Input::PointerPosition();
      // Saved for ReleaseMove, which goes on aiming at this screen point when there is no finger
      // left to ask.
      lastInputPos = {finger.x, finger.y, depth};
      object->SetPosition(cam->ScreenToWorld(lastInputPos));
      if (!isWasteOnAnimal) RefreshScale();
    }
    // One let go anywhere ends in the basket: it drops once it sinks to the basket's height, or
    // once it comes to rest on the seabed below the view.
    const bool sunk = object->Position().y <= basket->Position().y + kLevelTolerance;
    const float y = object->Position().y;
    // Compared with the height where the rest began and not with the last frame, so a slow sink
    // still counts as movement: at 0.002 a frame it passes the tolerance after about six frames
    // and the clock restarts.
    if (isDragging || interpolator < 1 || body->isKinematic || restingFrom - y > kLevelTolerance) {
      restingSeconds = 0;
      restingFrom = y;
    } else {
      restingSeconds += Time::Delta();
    }
    // Letting go is not asked for: a piece still held drops too, once the depth slide is complete
    // and it is at the basket's height or lower.
    if (interpolator >= 1 && (sunk || restingSeconds > 1) && !dropped) {
      dropped = true;
      body->isKinematic = false;
      body->drag = dragValueOnDrop;
      object->SetParent(basket, Keep::World);
      // Only the height stays free, so the piece sinks straight down and cannot drift sideways out
      // of the basket.
      body->freezePosition = {true, false, true};
      Collect();
      if (!std::exchange(settling, true)) Run(Settle());
    }
  }
  if (isWasteOnAnimal) {
    if (thingPicked && !std::exchange(scaling, true)) {
      // A net shrinks to 1 / 3.5 of its size and other pieces to half; the choice hangs on
      // "fish_net" being part of the object's name.
      const float shrink = object->name.find("fish_net") != std::string::npos ? 3.5f : 2;
      Tween::Scale(object, object->LocalScale() / shrink, 1);
    }
    // On the animal it stays on the part it hangs on; in the finger it follows the finger.
    if (!isDragging) object->SetLocalPosition(Vec3(0));
  }
}

void DragWasteObject::OnRelease() {
  // The finger is off the screen, whatever the piece does next.
  NoGyro::locked = false;
  // OnCollisionEnter also ends a drag through this method, so the later lift of the finger finds
  // isDragging false and stops here.
  if (!initialized || !canDrag || !isDragging) return;
  m_audioSource->PlayOneShot(kit::Effect("Effects/water_drop"));
  isDragging = false;
  if (!dropped) {
    Run(ReleaseMove());
    // Undoes the enlarged touch box from Fall, which would otherwise push the neighbours as the
    // piece comes down.
    if (m_boxCol) m_boxCol->size = boxColInitSize;
  }
  // A piece from an animal counts as soon as it is let go, while one from the seabed counts when
  // LateUpdate sees it drop. Collect ignores a second call, so the two paths cannot count a piece
  // twice.
  if (isWasteOnAnimal) Collect();
}

void DragWasteObject::Collect() {
  if (std::exchange(onCollectedInvoked, true)) return;
  if (onCollected) onCollected(*object);
}

Task DragWasteObject::ReleaseMove() {
  const Vec3 from = object->Position();
  if (!isWasteOnAnimal) object->SetParent(cam->object, Keep::World);
  // If the slide was already complete on release, the loop is skipped and the piece falls from
  // where it was let go.
  while (interpolator < 1 && basket) {
    interpolator = std::min(interpolator + Time::Delta() / movementDuration, 1.0f);
    // Read anew on each pass because the basket may move during the slide.
    lastInputPos.z = ScreenOf(basket->Position()).z;
    object->SetPosition(glm::mix(from, cam->ScreenToWorld(lastInputPos), interpolator));
    if (!isWasteOnAnimal) RefreshScale();
    co_await NextFrame();
  }
  if (isWasteOnAnimal) co_return;
  // From here physics sinks the piece, and LateUpdate watches for the moment it drops or comes to
  // rest.
  body->isKinematic = false;
  body->drag = dragValueOnDrop;
  if (wasteOverBasket) wasteOverBasket();
}

Task DragWasteObject::Settle() {
  co_await Seconds(3);
  if (std::abs(body->velocity.y) < 0.01f) co_await NextFrame();
  // Physics has to be off before the tween starts, or the two would both move the piece.
  body->isKinematic = true;
  object->SetParent(basket, Keep::World);
  Tween::MoveLocal(object, {-0.1f, 0, Uniform(-0.1f, 0.1f)}, 0.5f);
  // Far longer than the half-second tween, so the piece lies in place before the component
  // switches itself off, some 8 seconds after the drop.
  co_await Seconds(5.1f);
  body->isKinematic = true;
  SetEnabled(false);
}

void DragWasteObject::OnCollisionEnter(const Collision& collision) {
  const std::string& tag = collision.other->object->tag;
  if (tag == "Waste" && !hitClips.empty())
    m_audioSource->PlayOneShot(hitClips[Random::Range(0, Count(hitClips))]);
  // An obstacle ends the drag just as lifting the finger does.
  if (tag == "OBSTACLE") OnRelease();
}

void RandomMovement::Update() {
  // The share starts at 1, so the first Update draws a leg, and Reset uses the same value to force
  // a new one. The leg begins at the object's present position, so nothing jumps even if other
  // code has moved it. Durations must be above zero, since the share is divided by them.
  if (interpolator >= 1) {
    toPos = {Uniform(minRange.x, maxRange.x), Uniform(minRange.y, maxRange.y),
             Uniform(minRange.z, maxRange.z)};
    currentPos = object->Position();
    interpolator = 0;
    duration = Uniform(minDuration, maxDuration);
  }
  interpolator = std::min(interpolator + Time::Delta() / duration, 1.0f);
  const float curve = LerpUtils::Lerp(interpolator, movementType);
  object->SetPosition(glm::mix(currentPos, toPos, curve));
  // On arrival the direction shrinks to nothing and gives no heading, so the last rotation is
  // kept.
  if (rotates && glm::distance(toPos, object->Position()) > 1e-3f) {
    const Quat wanted = LookRotation(Normalized(toPos - object->Position()));
    // Capped at 1 so that a long frame cannot turn past the goal: at turnSpeed 2, a frame of 0.02
    // s makes 4% of the remaining turn and one of 0.5 s or more makes all of it.
    object->SetRotation(
        glm::slerp(object->Rotation(), wanted, std::min(Time::Delta() * turnSpeed, 1.0f)));
  }
  // The animation slows along the leg: between a maximum of 2 and a minimum of 1, halfway along
  // the curve gives 1.5.
  if (animateSpeed && animator && !parameterName.empty())
    animator->SetFloat(parameterName, maxSpeed - (maxSpeed - minSpeed) * curve);
}

// Returns a copy of the list. Dolphins have no CharacterId, so theirs can be reached only through
// dolphinsInstances.
std::vector<Ref<Object>> UnderwaterAnimals::Instances(CharacterId kind) const {
  switch (kind) {
    case CharacterId::crab:
      return crabsInstances;
    case CharacterId::fish:
      return fishesInstances;
    case CharacterId::octopus:
      return octopusesInstances;
    case CharacterId::shark:
      return sharkInstances;
    case CharacterId::turtle:
      return turtlesInstances;
  }
  return {};
}

// With the default ranges an animal starts 4 to 12 units out along both x and z, at a height
// between 1.5 and 5.5.
Vec3 UnderwaterAnimals::GetAnimalPosition() const {
  const float x = Mirrored(minPositionRange.x, maxPositionRange.x);
  const float y = Uniform(animalsYRange.x, animalsYRange.y);
  const float z = Mirrored(minPositionRange.z, maxPositionRange.z);
  return basePosition + Vec3(x, y, z);
}

// The counts, nightMode and basePosition are read during the call, so set them first. A second
// call would append another set of animals to the same lists.
void UnderwaterAnimals::CreateMarineAnimals(const VFS& vfs) {
  struct Kind {
    std::string_view id;
    int count;
    std::vector<Ref<Object>>* instances;
    float scale;
    // The shortest and longest time of one leg, in seconds.
    Vec2 legs;
    float turn;
  };
  const Kind kinds[] = {{"shark", sharks, &sharkInstances, 2, {8, 16}, 1},
                        {"turtle", turtles, &turtlesInstances, 2, {12, 30}, 2},
                        {"fish", fishes, &fishesInstances, 2, {12, 20}, 1},
                        {"dolphin", dolphins, &dolphinsInstances, 1, {8, 16}, 1},
                        {"octopus", octopuses, &octopusesInstances, 2, {8, 16}, 1},
                        {"crab", crabs, &crabsInstances, 1, {16, 24}, 1}};
  for (const Kind& kind : kinds) {
    for (int k = 0; k < kind.count; ++k) {
      Object& animal = WordObjects::CreateExperience(kind.id, {.vfs = &vfs, .container = object});
      const bool crab = kind.id == "crab";
      Vec3 spot = GetAnimalPosition();
      if (crab) spot.y = basePosition.y - 1.2f;
      animal.SetPosition(spot);
      animal.SetEuler({0, static_cast<float>(Random::Range(0, 360)), 0});
      animal.SetLocalScale(animal.LocalScale() * kind.scale);
      RandomMovement& mover = animal.Add<RandomMovement>();
      mover.minRange = basePosition + (crab ? Vec3(-20, -1.2f, -20) : Vec3(-30, 1, -30));
      mover.maxRange = basePosition + (crab ? Vec3(20, -1.2f, 20) : Vec3(30, 6, 30));
      if (crab) {
        // Equal limits keep a crab at one height, 0.3 with the default base of 1.5, while the
        // others swim between 2.5 and 7.5.
        mover.minRange.y = mover.maxRange.y = basePosition.y - 1.2f;
        mover.movementType = LERP_TYPE::SMOOTHERSEP;
      }
      mover.minDuration = kind.legs.x;
      mover.maxDuration = kind.legs.y;
      mover.turnSpeed = kind.turn;
      if (nightMode && kind.id == "octopus") {
        for (const Ref<MeshRenderer>& body : animal.GetAllInChildren<MeshRenderer>(Search::All))
          body->GetMaterial()->color = octopusNightColor;
      }
      if (const Ref<Animator> animator = animal.GetInChildren<Animator>(Search::All)) {
        animator->SetInteger("id", 1);
        animator->SetTrigger("go");
      }
      kind.instances->emplace_back(animal);
    }
  }
}

}  // namespace brinko::NAT_KIN_Recycle_Ocean_1
