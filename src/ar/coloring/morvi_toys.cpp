/*
 * Moves two toys that a joystick steers: a zeppelin that takes off, flies and returns to its start
 * when it leaves its area, and a balloon that drifts and bobs once pressed. The zeppelin's stage
 * lies in `raising` and `moving`, the balloon's in `state`, and these flags keep a second press
 * from starting a second flight.
 */
#include "ar/coloring/morvi_toys.h"

#include "behaviours/scene_utils.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "challenges/widgets/touch/joystick.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr float kTakeOffSeconds = 2;

void SetShown(const Ref<Object>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// Everything is kept in local space, so the start and the raised position follow the parent when
// it moves.
void MorviZeppelinAR::Start() {
  initialPos = zeppelin->LocalPosition();
  initialRot = zeppelin->LocalRotation();
  raisedPos = initialPos + kUp * elevation;
}

void MorviZeppelinAR::PlayAction() {
  if (raising) return;
  Run(TakeOff());
}

Task MorviZeppelinAR::TakeOff() {
  // It stays set through the whole flight, not just the climb, so PlayAction does nothing until
  // the zeppelin is back.
  raising = true;
  co_await SceneUtils::TransformObjectLocal(zeppelin, raisedPos, initialRot, kTakeOffSeconds,
                                            SceneUtils::SmoothMap);
  ShowFlight(true);
  moving = true;
}

void MorviZeppelinAR::ShowFlight(bool shown) {
  if (joystick) joystick->object->SetActive(shown);
  SetShown(clouds, shown);
}

// The marker's distance from the parent's origin gives half the area on each axis, and height is
// ignored: a marker at (-3, 1, 2) allows x from -3 to 3 and z from -2 to 2.
bool MorviZeppelinAR::InArea() const {
  const Vec3 at = zeppelin->LocalPosition();
  const Vec3 edge = glm::abs(sizeMarker->LocalPosition());
  return std::abs(at.x) <= edge.x && std::abs(at.z) <= edge.z;
}

void MorviZeppelinAR::Update() {
  if (!moving) return;
  const float x = joystick ? joystick->X() : 0;
  const float y = joystick ? joystick->Y() : 0;
  const float push = std::sqrt(x * x + y * y);
  const Vec3 steer = object->Forward() * y + object->Right() * x;
  const float dt = Time::Delta();
  // It moves along its own nose, not along the stick, and turns towards the stick bit by bit,
  // which makes it fly in curves. A stick at (0.6, 0.8) gives a push of 1, and one at rest stops
  // it.
  zeppelin->Translate(zeppelin->Forward() * moveVel * dt * push, Space::World);
  if (glm::length(steer) > 0)
    MathUtils::AlignAxis(*zeppelin, kForward, Normalized(steer), rotVel * dt);
  if (InArea()) return;
  raising = false;
  moving = false;
  ShowFlight(false);
  zeppelin->SetLocalPosition(initialPos);
  zeppelin->SetLocalRotation(initialRot);
}

// A zeppelin hidden in flight keeps both flags, so Update can carry the flight on.
void MorviZeppelinAR::OnDisable() {
  // A take-off that hiding the toy cut short would otherwise keep it from ever taking off again.
  if (raising && !moving) raising = false;
}

void MorviBalloon::Start() {
  initPos = balloon->LocalPosition();
}

void MorviBalloon::OnEnable() {
  LogInfo("awaken");
  state = 0;
  ShowFlight(false);
  V = Vec3(0);
  if (balloon) balloon->SetLocalPosition(initPos);
}

void MorviBalloon::ShowFlight(bool shown) {
  SetShown(clouds, shown);
  SetShown(companion, shown);
  if (joystick) joystick->object->SetActive(shown);
}

void MorviBalloon::OnPressClick() {
  LogInfo("clicked");
  if (state != 0) return;
  state = 1;
  ShowFlight(true);
  Run(Fly());
}

// Damping, turbulence and the pull to height in Step are applied per call, not per second, so the
// fixed physics step keeps the motion the same at any frame rate.
Task MorviBalloon::Fly() {
  while (state == 1) {
    co_await PhysicsStep();
    Step(Time::kPhysicsStep);
  }
}

void MorviBalloon::Step(float dt) {
  const float x = joystick ? joystick->X() : 0;
  const float y = joystick ? joystick->Y() : 0;
  windTurbulence = Lerp(windTurbulence, Random::Range(-1.0f, 1.0f), windTurbulenceFreq);
  V *= 1 - damp;
  const Vec3 before = balloon->LocalPosition();
  Vec3 p = before + V * dt + windVel * dt;
  p += (Vec3(1, 0, 0) * dt * x + Vec3(0, 0, 1) * dt * y) * controlVel;
  // Each step closes the share `hopForce` of the gap to the wanted height: with 0.1, a target of 2
  // and no turbulence, a balloon at 1 rises to 1.1.
  p += Vec3(0, 1, 0) * (hopTarget + windTurbulence * windUpFactor - p.y) * hopForce;
  // The reverse of the step just taken: the next step takes most of it back.
  V = (before - p) / dt;
  fireTd -= dt;
  if (fireTd < 0) {
    if (fireSound) fireSound->Play();
    fireTd = Random::Range(4.0f, 7.0f);
  }
  balloon->SetLocalPosition(p);
}

}  // namespace brinko
