/*
 * Emits a burst as pairs of objects: the outer one holds the heading and travels, the inner one
 * shows the picture and spins. Emit replaces the earlier burst, and Update moves the current one.
 */
#include "shell/widgets/ui_simple_particles_generator.h"

#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko {

void UISimpleParticlesGenerator::Emit() {
  DestroyPreviousParticles();
  for (int index = 0; index < emission; ++index) {
    Object& particle = object->AddRectChild(fmt::format("Particle_{}", index));
    // This random turn is the heading, because Update pushes the particle along its own rotated
    // axes.
    particle.SetLocalEuler({0, 0, Random::Range(0, 360)});
    Object& picture = particle.AddRectChild(fmt::format("Particle_Child_{}", index));
    picture.Rect().SetSize(Vec2(startingScale));
    Image& image = picture.Add<Image>(particleSprite);
    image.color = Random::Pick(colors);
    image.takesTouches = false;
    particleInstances.emplace_back(particle);
  }
}

void UISimpleParticlesGenerator::DestroyPreviousParticles() {
  for (const Ref<Object>& particle : std::exchange(particleInstances, {})) {
    if (particle) particle->Destroy();
  }
}

void UISimpleParticlesGenerator::Update() {
  // Both axes get the full speed, so at 90 a particle covers about 127 units a second.
  const Vec3 step = Vec3(1, 1, 0) * Time::Delta() * startingSpeed;
  for (const Ref<Object>& particle : particleInstances) {
    particle->SetLocalPosition(particle->LocalPosition() + particle->LocalRotation() * step);
    particle->Child(0).Rotate({0, 0, startingRotationSpeed * Time::Delta()});
  }
}

}  // namespace brinko
