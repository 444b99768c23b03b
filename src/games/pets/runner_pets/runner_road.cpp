/*
 * Moves the parts of the runner: road pieces that are dressed anew for each lap, the pet that
 * steers and collides, and coins drawn towards it. MakeTouchable tags what a piece carries, and
 * the pet's OnTriggerEnter acts on those tags, so the two must agree. Update moves the pet before
 * it reads input, so a key or swipe sets targets that take effect on the next frame. LateUpdate
 * moves the camera and hands the piece behind the pet back to the game, which holds the shared
 * status, speed and power-up state.
 */
#include "games/pets/runner_pets/runner_road.h"

#include "challenges/widgets/helpers/math_utils.h"
#include "games/pets/runner_pets/runner_pets.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"

namespace brinko::pets {
namespace {

using Game = Challenge_KIN_VIS_Runner_Pets_1;
using Status = Game::gamestatus;

constexpr float kGround = 0.1f;
// Lane and height steps are distances per frame, not per second: crossing the 0.8 between lanes on
// the ground takes 16 frames at any frame rate.
constexpr float kLaneStep = 0.05f;
constexpr float kClimbStep = 0.025f;
constexpr float kFallStep = 0.02f;
// Counted from take-off, not from the peak. The climb of 0.7 needs about 28 steps of 0.025, so at
// 60 frames a second the pet hovers briefly, while at 30 the time is already up on arrival.
constexpr float kTopSeconds = 0.6f;
constexpr float kRunPlayback = 2.1f;
/// How far behind the pet the road is laid out again.
constexpr float kRecycleBehind = 5;
constexpr float kCoinPull = 0.3f;

/// A trigger that fits what the object shows, tagged for the pet to tell what it touched. Made
/// before the object is turned.
void MakeTouchable(Object& object, std::string_view tag) {
  object.tag = std::string(tag);
  const Bounds bounds = MathUtils::ComputeBounds(object);
  BoxCollider& box = object.GetOrAdd<BoxCollider>();
  box.isTrigger = true;
  // World measures are divided by the scale, which the collider applies again: bounds 2 wide at
  // scale 2 give a box 1 wide. No axis of the scale may be zero.
  box.size = bounds.Size() / object.WorldScale();
  box.center = (bounds.Center() - object.Position()) / object.WorldScale();
}

}  // namespace

// The game is looked up once, so Game::instance must be set before a piece wakes.
void KIN_VIS_Runner_Road::Wake() {
  mainScript = Game::instance;
  enviroments = object->Find("enviroments");
  obstacles = object->Find("obstacles");
}

// Wipes what the last lap left, so coins, obstacles and power-ups have to be added after this
// call. A draw of 73 shows a random decoration and names the piece random_73; a draw of 50 leaves
// it bare and named empty.
void KIN_VIS_Runner_Road::CreateRoad() {
  RemoveObstacles();
  for (Object* variant : enviroments->Children())
    variant->SetActive(false);
  const int r = Random::Range(0, 100);
  if (r >= 51 && enviroments->ChildCount() > 0) {
    Object& variant = enviroments->Child(Random::Range(0, enviroments->ChildCount()));
    // A variant once mirrored stays so.
    if (Random::Range(0, 100) > 50) variant.SetLocalScale({-1, 1, 1});
    variant.SetActive(true);
    object->name = fmt::format("random_{}", r);
  } else {
    object->name = "empty";
  }
  HideCoins();
}

void KIN_VIS_Runner_Road::CreateCoins(const ObjectTemplate& coin) {
  if (coinContainer) return;
  coinContainer = object->AddChild("coins");
  coinContainer->SetLocalPosition({0, 0.5f, 0});
  Object& made = coin.Instantiate(coinContainer);
  made.SetLocalPosition(Vec3(0));
  MakeTouchable(made, "HIT");
  made.GetOrAdd<KIN_VIS_Runner_Coin>();
  currentCoin = made;
  made.SetActive(false);
}

void KIN_VIS_Runner_Road::ShowCoins(float xPos) {
  if (!currentCoin) return;
  // The whole local position is set, not just the lane, because the power-up may have pulled the
  // coin away from its place on an earlier lap.
  currentCoin->SetLocalPosition({xPos, 0, 0});
  currentCoin->SetActive(true);
}

void KIN_VIS_Runner_Road::HideCoins() {
  if (currentCoin) currentCoin->SetActive(false);
}

bool KIN_VIS_Runner_Road::CoinShown() const {
  return currentCoin && currentCoin->IsActiveSelf();
}

void KIN_VIS_Runner_Road::AddObstacles(float xPos) {
  RemoveObstacles();
  const ObstacleRunner& picked = mainScript->PickObstacle();
  Object& made = mainScript->Make(picked.go, *obstacles);
  made.name = picked.go.substr(picked.go.rfind('/') + 1);
  MakeTouchable(made, "OBSTACLE");
  if (picked.go.find("fence") != std::string::npos) {
    // A fence stands across the road, and hides the coin of its piece.
    made.SetLocalPosition(Vec3(0));
    made.SetLocalEuler(Vec3(0));
    HideCoins();
  } else {
    made.SetLocalPosition({xPos, 0, 0});
    made.SetLocalEuler({0, static_cast<float>(Random::Range(-90, 90)), 0});
  }
}

// Needs CreateCoins to have run, since the power-up is first placed at the origin of the coin's
// container. The piece's obstacle and coin then go, so nothing overlaps it.
void KIN_VIS_Runner_Road::ShowPowerUp(std::string_view pw) {
  Object& made = mainScript->Make(pw, *coinContainer);
  made.SetLocalPosition(Vec3(0));
  MakeTouchable(made, "DynamicObject");
  // It stays where it was put while the piece is laid out again, for 15 seconds at most.
  made.SetParent({}, Keep::World);
  made.DestroyAfter(15);
  RemoveObstacles();
  HideCoins();
}

void KIN_VIS_Runner_Road::RemoveObstacles() {
  obstacles->DestroyChildren();
}

void KIN_VIS_Runner_Road::Clear() {
  RemoveObstacles();
  HideCoins();
}

void KIN_VIS_Runner_Road::HideRoad() {
  // A coin still showing is one that the pet missed.
  if (CoinShown()) mainScript->RestoreCoinCombo();
  object->SetActive(false);
}

void KIN_VIS_Runner_Player::Wake() {
  mainScript = Game::instance;
  m_animator = object->GetInChildren<Animator>();
}

void KIN_VIS_Runner_Player::Update() {
  if (!mainScript || !m_animator) return;
  switch (mainScript->gameStatus) {
    case Status::Playing:
      break;
    // Repeated every frame while the run is over: a pet caught in mid-air is put down, and the
    // return keeps it from moving or reading input.
    case Status::GameOver: {
      m_animator->SetFloat("speed", 0);
      m_animator->SetBool("grounded", true);
      m_animator->SetBool("jumping", false);
      m_animator->SetBool("alive", false);
      m_animator->speed = 1;
      momentumTime = 0;
      yActualPos = kGround;
      grounded = true;
      Vec3 at = object->Position();
      at.y = kGround;
      object->SetPosition(at);
      return;
    }
    case Status::Init:
      m_animator->SetBool("alive", true);
      return;
    case Status::Pause:
      return;
  }
  m_animator->SetFloat("speed", mainScript->gameSpeed);
  m_animator->SetBool("grounded", grounded);
  m_animator->speed = kRunPlayback;
  // Towards the lane and the height by a step a frame, and on along the road.
  Vec3 at = object->Position();
  // The target keeps the current z, so the step is spent only sideways and in height, shared
  // between the two on a diagonal. The tests of at.y below compare exactly, which relies on a step
  // ending on its target instead of overshooting.
  at = MoveTowards(at, {xActualPos, yActualPos, at.z}, maxDistanceDelta);
  at.z += mainScript->gameSpeed * Time::Delta();
  object->SetPosition(at);
  if (!grounded) {
    if (at.y != yPositionMax) {
      maxDistanceDelta = kClimbStep;
    } else if (Game::Clock() > momentumTime) {
      maxDistanceDelta = kFallStep;
      yActualPos = kGround;
    }
    if (at.y == kGround) {
      m_animator->SetBool("jumping", false);
      grounded = true;
    }
  }
  ReadKeys();
  ReadSwipes();
  xActualPos = mainScript->xPositions[xPositionIndex];
  if (grounded) mainScript->PlayRunningSound();
}

void KIN_VIS_Runner_Player::ReadKeys() {
  if (Input::WasPressed(Key::Left)) {
    GoLeft();
  } else if (Input::WasPressed(Key::Right)) {
    GoRight();
  }
  if (Input::WasPressed(Key::Up) && grounded) Jump();
}

void KIN_VIS_Runner_Player::ReadSwipes() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      isSwipe = true;
      fingerStartTime = Game::Clock();
      fingerStartPos = touch.position;
    } else if (touch.phase == TouchPhase::Cancelled) {
      isSwipe = false;
    } else if (touch.phase == TouchPhase::Ended) {
      const float lasted = Game::Clock() - fingerStartTime;
      const Vec2 moved = touch.position - fingerStartPos;
      // The exchange comes first so that the flag is cleared even when the swipe is too slow or
      // too short. A move of (40, -10) in 0.2 seconds is 41 pixels long and mostly sideways, so it
      // goes right; (10, 30) jumps.
      if (!std::exchange(isSwipe, false) || lasted >= maxSwipeTime ||
          glm::length(moved) <= minSwipeDist) {
        continue;
      }
      if (std::abs(moved.x) > std::abs(moved.y)) {
        if (moved.x > 0) {
          GoRight();
        } else {
          GoLeft();
        }
      } else if (moved.y > 0) {
        // Up jumps again in mid-air too; down does nothing.
        Jump();
      }
    }
  }
}

void KIN_VIS_Runner_Player::GoRight() {
  if (xPositionIndex >= static_cast<int>(mainScript->xPositions.size()) - 1) return;
  mainScript->PlayMoveSound();
  // Aims for the ground as well, so changing lanes in mid-air cuts the jump short.
  yActualPos = kGround;
  maxDistanceDelta = kLaneStep;
  ++xPositionIndex;
}

void KIN_VIS_Runner_Player::GoLeft() {
  if (xPositionIndex <= 0) return;
  mainScript->PlayMoveSound();
  yActualPos = kGround;
  maxDistanceDelta = kLaneStep;
  --xPositionIndex;
}

void KIN_VIS_Runner_Player::Jump() {
  mainScript->PlayJumpSound();
  grounded = false;
  momentumTime = Game::Clock() + kTopSeconds;
  yActualPos = yPositionMax;
  m_animator->SetBool("jumping", true);
}

void KIN_VIS_Runner_Player::OnTriggerEnter(Collider& other) {
  if (!mainScript) return;
  Object& touched = *other.object;
  if (touched.tag == "HIT") {
    touched.SetActive(false);
    mainScript->AddCoin();
  } else if (touched.tag == "OBSTACLE") {
    // Once the status is GameOver, further obstacles are ignored, so the crash sound is not
    // repeated.
    if (mainScript->powerUpActive || !mainScript->IsPlaying()) return;
    mainScript->PlayCrashSound();
    mainScript->gameStatus = Status::GameOver;
  } else if (touched.tag == "DynamicObject") {
    touched.SetActive(false);
    if (!mainScript->powerUpActive) mainScript->ActivatePower();
  }
}

void KIN_VIS_Runner_Player::LateUpdate() {
  if (!mainScript || !mainScript->cameraTransform) return;
  Object& camera = *mainScript->cameraTransform;
  const Vec3 pet = object->Position();
  // The pet's height is left out, so a jump tilts the view through LookAt but does not lift the
  // camera. Sideways the camera closes an eighth of the gap each frame, 0.1 of the first 0.8,
  // while z is locked to the pet.
  const Vec3 target = Vec3(pet.x, 0, pet.z) + mainScript->cameraOffset;
  Vec3 at = camera.Position();
  at.x += (target.x - at.x) * mainScript->cameraSmoothSpeed;
  at.y += (target.y - at.y) * mainScript->cameraSmoothSpeed;
  at.z = target.z;
  camera.SetPosition(at);
  if (mainScript->lookAt) camera.LookAt(pet + mainScript->lookAtOffset);
  // The piece under a point behind the pet is laid out again ahead.
  const std::optional<RayHit> hit = Physics::Raycast({{0, 2, pet.z - kRecycleBehind}, {0, -1, 0}},
                                                     kEndlessRay, mainScript->layerMaskRoad);
  if (!hit) return;
  if (const Ref<KIN_VIS_Runner_Road> road = hit->object->Parent()->Get<KIN_VIS_Runner_Road>())
    mainScript->NewRoad(*road);
}

void KIN_VIS_Runner_Coin::Wake() {
  mainScript = Game::instance;
  light = object->Find("light");
}

void KIN_VIS_Runner_Coin::Start() {
  // The coins glow only at night.
  if (light && mainScript && !mainScript->Current().night) light->SetActive(false);
}

void KIN_VIS_Runner_Coin::Update() {
  if (!mainScript || !mainScript->IsPlaying() || !mainScript->powerUpActive) return;
  if (!mainScript->IsNearPlayer(*object)) return;
  // Aims a little above and ahead of the pet. The coin still has to touch the pet to count, since
  // OnTriggerEnter is what calls AddCoin.
  const Vec3 to = mainScript->player->Position() + Vec3(0, 0.3f, 0.3f);
  object->SetPosition(MoveTowards(object->Position(), to, kCoinPull));
}

}  // namespace brinko::pets
