/*
 * Makes a ring of images on the first `Play` and moves them outwards in a task that sets place and
 * colour from the share of the time passed. Playing again restarts the flight with the same
 * images, so a later change of `amount` does nothing to them, while `colors` is read in each
 * frame.
 */
#include "challenges/widgets/feedback/ui_particle_system_fx.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko {

void UIParticleSystemFX::Start() {
  if (startOnAwake) Play();
}

void UIParticleSystemFX::Play() {
  const float canvasWidth = Canvas::RootOf(*object)->object->Rect().Width();
  const float speed = 2 * canvasWidth;
  const float lifeTime = canvasWidth / 100;
  if (particles.empty()) MakeParticles(canvasWidth / 10);

  const std::array<Vec3, 4> corners = Canvas::RootOf(*object)->object->Rect().WorldCorners();
  // Without a reach, a canvas 1000 wide gives a speed of 2000 for 10 seconds, so 20000 in all.
  const float distance = reach > 0 ? reach * (corners[2].x - corners[0].x) : speed * lifeTime;
  RunInstead(*this, flight, OverTime(lifeTime, [this, distance](float t) {
    for (int index = 0; index < Count(particles); ++index) {
      Object& particle = *particles[index]->object;
      // The last call has a share of exactly 1 and hides the ring.
      particle.SetActive(t < 1);
      particle.SetPosition(object->Position() + particle.Right() * distance * t);
      particles[index]->color = Lerp(colors[index % colors.size()], kWhite.WithAlpha(0), t);
    }
  }));
  if (destroyOnComplete) object->DestroyAfter(lifeTime + 0.5f);
}

void UIParticleSystemFX::MakeParticles(float size) {
  if (colors.empty()) colors = {kWhite};
  for (int index = 0; index < amount; ++index) {
    Object& particle = object->AddRectChild("Particle");
    particle.Rect().SetSize(Vec2(size));
    // Each particle flies along its own right side, so 20 of them leave 18 degrees apart.
    particle.SetLocalEuler({0, 0, index * 360.0f / amount});
    particle.SetActive(false);
    particles.emplace_back(particle.Add<Image>(particleSprite))->takesTouches = false;
  }
}

UIParticleSystemFX& AddStarBurst(Object& parent, std::string name, const theme::Place& place) {
  using namespace theme;
  UIParticleSystemFX& burst = AddBox(parent, std::move(name), place).Add<UIParticleSystemFX>();
  burst.particleSprite = Icon("star");
  burst.colors = {kYellow, kMagenta, kBlue, kOrange, kGreen};
  // The burst must outlive its flight to be played again.
  burst.destroyOnComplete = false;
  return burst;
}

}  // namespace brinko
