/*
 * Moves particles, waves, bubbles and clouds a little in each frame or physics step.
 * `LinkParticles` sets its target in `Update`, and `ParticleTo` reads it in `LateUpdate` of the
 * same frame.
 */
#include "challenges/widgets/effects/small_effects.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko {

void ParticleTo::Start() {
  object->Get<ParticleSystem>()->worldSpace = true;
  offsets.resize(100);
  std::ranges::generate(offsets, MathUtils::RandomVector3);
}

void ParticleTo::LateUpdate() {
  const Vec3 origin = object->Position();
  const Vec3 way = target - origin;
  size_t slot = 0;
  for (Particle& particle : object->Get<ParticleSystem>()->Particles()) {
    // The cross product keeps the offset at right angles to the way, so it widens the stream
    // without shifting particles along it. Offsets repeat after 100 particles.
    const Vec3 aside = glm::cross(offsets[slot++ % offsets.size()], Normalized(way)) * r;
    particle.position =
        origin + way * (1 - particle.remainingLifetime / particle.startLifetime) + aside;
  }
}

void LinkParticles::Update() {
  // Mirrors the object through its parent: from 3, with the parent at 5, the target is 7.
  object->Get<ParticleTo>()->target = 2.0f * object->Parent()->Position() - object->Position();
}

Task TouchWave::Spread() {
  co_await OverTime(life_time, [this](float t) {
    object->SetLocalScale(svel * life_time * t);
    object->Get<Renderer>()->GetMaterial()->color = color.WithAlpha(1 - t);
  });
  object->Destroy();
}

void FastTBubbles::SetA(float value) {
  object->Get<Image>()->color.a = alpha = value;
}

void FastTBubbles::Update() {
  const bool shown = talking && timeLeft > 0;
  SetA(MoveTowards(alpha, shown ? 1 : 0, Time::Delta() * flash_vel));
  timeLeft -= Time::Delta();
  // A phase ends only when its time is up and the image has faded out. Both values start at 0, so
  // the first update begins a shown phase.
  if (timeLeft > 0 || alpha > 0) return;
  talking = !talking;
  timeLeft = Random::Range(min_time, max_time);
}

void SPI_Clouds::Move() {
  if (!companionObject) return;
  // The constant keeps the clouds turning slowly while the runner stands still.
  object->Rotate({0, (rotateSpeed ? rotateSpeed() : 0) - 0.1f, 0});
  Vec3 position = object->Position();
  position.y = companionObject->Position().y - yOffset;
  object->SetPosition(position);
}

void SPI_Clouds::Update() {
  if (!useFixedUpdate) Move();
}

void SPI_Clouds::FixedUpdate() {
  if (useFixedUpdate) Move();
}

}  // namespace brinko
