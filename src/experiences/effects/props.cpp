/*
 * Small behaviours for single props, mostly set off by taps. The two earth components hand over to
 * each other by swapping which object is active, and FlowerExp plays through the TestExp beside
 * it.
 */
#include "experiences/effects/props.h"

#include "behaviours/scene_utils.h"
#include "core/brinko_info.h"
#include "experiences/effects/sun_corona.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"

namespace brinko {

void SpongeAnim::Disturb(float afterSeconds, float amount) {
  reactionTime = afterSeconds;
  push = amount;
}

void SpongeAnim::FixedUpdate() {
  reactionTime -= Time::kPhysicsStep;
  // The exchange empties the push, so it lands once although the time stays below zero.
  if (reactionTime < 0) factor += std::exchange(push, 0.0f);
  const float drifted = factor + change * (1 - damping);
  // With the defaults, a push of 0.2 makes the factor 1.2, and this step brings it to 1.19.
  change = drifted + stiffness * (1 - drifted) - factor;
  factor += change;
  object->SetLocalScale(restScale * factor);
}

void MorviPalace::ActiveBackground(bool shown) {
  const Ref<Object> camera = FindObject("ARCamera");
  // Without an AR camera there is no backdrop to switch.
  if (!camera) return;
  BrinkoInfo::Instance().spaceBackground = camera->Child(0);
  camera->Child(0).SetActive(shown);
}

void MorviPalace::OnPress() {
  anim->SetTrigger("go");
}

void TestExp::PlayAnimation(int id) {
  Animator& animator = *object->GetInChildren<Animator>();
  // Set before the trigger, so that the transition sees the new id.
  animator.SetInteger("id", id);
  animator.SetTrigger("go");
  audioSource->clip = At(sounds, id);
  audioSource->Play();
}

void FlowerExp::OnPress() {
  if (Random::Value() < 0.5f) {
    object->GetInChildren<Animator>()->SetTrigger("butterfly");
  } else {
    object->Get<TestExp>()->PlayAnimation(0);
  }
}

void ShowEarthLayer::ShowEarth() {
  object->SetActive(false);
  earthLayers->SetActive(true);
}

void HideEarthLayer::OnPress() {
  object->SetActive(false);
  earthNormal->SetActive(true);
}

Task Ball_Fenix::Grow() {
  co_await SceneUtils::OverTime(growingSeconds,
                                [this](float share) { object->SetLocalScale(scale * share); });
  // The body comes only now, so the ball cannot fall while growing.
  Rigidbody& body = object->GetOrAdd<Rigidbody>();
  body.useGravity = true;
  body.angularVelocity = ToEuler(RandomRotation()) * initialSpin;
}

}  // namespace brinko
