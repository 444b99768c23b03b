/*
 * Moves walkers over the surface of a rounded box. The cube hands itself once, at the start, to
 * the obstacles below it; walkers are obstacles too and find their neighbours through it. A
 * walker's timer runs down while it walks and up from below zero while it rests, and each
 * unblocked step puts its feet back on the surface.
 */
#include "challenges/widgets/props/walk.h"

#include "challenges/widgets/helpers/math_utils.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko::Walk {
namespace {

constexpr int kWalkingState = 2;

float Spread(float seconds) {
  return seconds + Random::Range(-1.5f, 1.5f);
}

}  // namespace

void Cube::Start() {
  obstacles = object->GetAllInChildren<Obstacle>();
  for (const Ref<Obstacle>& obstacle : obstacles) {
    obstacle->cube = this;
  }
}

Cube::SurfacePoint Cube::FilterPosition(Vec3 point) const {
  // With radius 3 and sharpen 0.1, an offset of (5, 0, 0) has its core at (0.3, 0, 0), so the
  // point lies 0.3 + 2.7 = 3 from the centre.
  const Vec3 offset = point - object->Position();
  const Vec3 core = glm::clamp(offset, -radius * sharpen, radius * sharpen);
  const Vec3 normal = Normalized(offset - core);
  return {object->Position() + core + normal * (1 - sharpen) * radius, normal};
}

void Walker::Update() {
  if (!cube) return;
  if (timer > 0) {
    timer -= Time::Delta();
    // The step below still runs in this frame; isWalking is cleared in the next Update.
    if (timer < 0) Rest(Random::Range(3, max_state + 1) % std::max(max_state, 1));
    return Step();
  }
  isWalking = false;
  timer += Time::Delta();
  if (timer <= 0) return;
  running = Random::Value() > 0.7f;
  timer = Spread(walk_time);
  if (animator) animator->SetInteger("state", kWalkingState);
}

void Walker::OnPress() {
  Rest(Random::Range(0, max_state + 1));
  isWalking = false;
}

void Walker::Rest(int state) {
  timer = -Spread(stay_time);
  if (animator) animator->SetInteger("state", state);
}

void Walker::Step() {
  const Object& foot = *object->Find("down");
  const float stride = Time::Delta() * (running ? runVelocity : velocity);
  const auto [point, normal] = cube->FilterPosition(foot.Position() + object->Forward() * stride);
  const Vec3 turn = kUp * rotVel * Time::Delta();

  bool laneTaken = false;
  for (const Ref<Obstacle>& other : cube->obstacles) {
    if (!other || other.Get() == this) continue;
    const Vec3 position = other->object->Position();
    const float clearance = radius + other->radius;
    if (glm::distance(position, point) >= clearance) {
      // Sideways distance alone counts, so an obstacle far ahead or behind also makes the walker
      // swerve.
      laneTaken |= std::abs(glm::dot(object->Right(), position - object->Position())) < clearance;
    } else if (glm::dot(position - point, object->Forward()) > 0) {
      return object->Rotate(turn);
    }
  }

  isWalking = true;
  MathUtils::AlignAxis(*object, kUp, normal, 180);
  if (laneTaken) object->Rotate(turn * dodgeF);
  // The foot is read again because the turns above can shift it.
  object->Translate(point - foot.Position(), Space::World);
}

void BallRotation::Update() {
  if (walker->isWalking) object->Rotate(kRight * 80.0f * Time::Delta());
}

void HomeObstacles::Start() {
  for (const Ref<Obstacle>& obstacle : obstacles) {
    // An obstacle listed twice would grow 900 times.
    obstacle->radius *= 30;
  }
}

}  // namespace brinko::Walk
