/*
 * Drives the size of a 3D word with a small spring that runs once per physics step: Start() picks
 * a random delay, OnPress() adds speed, and Step() moves the size toward its target and, once
 * to_destroy is set, down to nothing.
 */
#include "games/music/xylophone/char_touch_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr float kLongestWait = 0.2f;
constexpr float kKick = 4;
constexpr float kFastest = 1.1f;
constexpr float kDamping = 0.9f;
constexpr float kPull = 0.1f;
constexpr float kGone = 0.001f;
constexpr float kHolderRadius = 0.5f;

}  // namespace

void CharTouchSound::Start() {
  wt = Random::Range(0.0f, kLongestWait);
  if (!object->Get<Collider>()) object->Add<SphereCollider>(kHolderRadius);
  aso = object->Add<AudioSource>();
  aso->playOnWake = false;
  aso->clip = audio;
  ss = object->LocalScale().x;
  object->SetLocalScale(Vec3(s * ss));
}

void CharTouchSound::OnPress() {
  LogInfo("<chartouchsound> Touched");
  if (v < kFastest) v += kKick;
  cb.Emit();
}

void CharTouchSound::FixedUpdate() {
  Step(Time::kPhysicsStep);
}

void CharTouchSound::Step(float dt) {
  if (wt > 0) {
    wt -= dt;
    return;
  }
  v *= kDamping;
  const float predicted = s + v * dt;
  p = tg - predicted;
  const float next = predicted + kPull * p;
  // Speed is taken from the distance really moved, so the pull carries into the next step: from
  // rest, 0 goes to 0.1 in the first step.
  v = (next - s) / dt;
  s = next;
  object->SetLocalScale(Vec3(s * ss));
  if (!to_destroy) return;
  tg = 0;
  if (s <= kGone) object->Destroy();
}

}  // namespace brinko
