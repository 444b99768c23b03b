/*
 * Simulates particles on the CPU and draws them as quads that face the camera. In each Update,
 * Move ages and shifts the living first, then RunEmitter adds new ones through Emit and
 * MakeParticle, so a newborn is first drawn where it was born. Begin, reached from Play and
 * OnEnable, resets the round's clock and the fraction of a particle still owed. Positions and
 * velocities are kept in the world or in the object's space by worldSpace, and Move, WorldBounds
 * and Draw must all read them the same way.
 */
#include "platform/render/particle_system.h"

#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

float Pick(ParticleSystem::Range range) {
  return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

Asset<Texture> MakeSoftDot() {
  constexpr int kSide = 64;
  auto dot = MakeAsset<Texture>(kSide, kSide);
  dot->mipmaps = true;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Adding 0.5 measures from pixel centres, scaled to -1..1: pixel 0 lies at about -0.98 and
      // pixel 63 at 0.98.
      const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
      // Opaque up to 0.45 of the radius and fully clear from the rim on, so the quad's corners
      // never show.
      dot->SetPixel(x, y, kWhite.WithAlpha(1 - glm::smoothstep(0.45f, 1.0f, distance)));
    }
  }
  return dot;
}

}  // namespace

const Asset<Texture>& ParticleSystem::SoftDot() {
  static const Asset<Texture> dot = MakeSoftDot();
  return dot;
}

void ParticleSystem::Play() {
  for (const auto& system : object->GetAllInChildren<ParticleSystem>())
    system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : object->GetAllInChildren<ParticleSystem>())
    *system->emitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : object->GetAllInChildren<ParticleSystem>())
    system->particles->clear();
}

// Whatever exceeds maxParticles is dropped, not put off until there is room. A count of zero or
// less adds nothing.
void ParticleSystem::Emit(int count) {
  for (; count > 0 && Count(*particles) < maxParticles; --count)
    particles->push_back(MakeParticle());
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Begin();
  // Set after Begin, which clears it. Start reads it to tell emission begun here from emission
  // that Play asked for in between, which must go on.
  startedItself = playOnEnable;
}

void ParticleSystem::OnDisable() {
  *emitting = false;
  particles->clear();
}

void ParticleSystem::Start() {
  // Whoever adds a system to an active object can say that it waits only after it was enabled.
  if (startedItself && !playOnEnable) *emitting = false;
}

void ParticleSystem::Update() {
  if (Time::Delta() <= 0) return;
  // The living move first, so that particles emitted in this step lose none of their life to it.
  Move(Time::Delta());
  if (*emitting) RunEmitter(Time::Delta());
}

void ParticleSystem::Begin() {
  // Cleared even when already emitting, so that an explicit Play before Start keeps Start from
  // ending the emission.
  startedItself = false;
  if (std::exchange(*emitting, true)) return;
  roundTime = 0;
  owed = 0;
}

void ParticleSystem::Move(float seconds) {
  if (particles->empty()) return;
  // World velocities carry the object's scale, so gravity is scaled to match. Local ones get their
  // scale from ToWorld when drawn, so here gravity is only turned into the object's axes.
  const Vec3 pull = worldSpace ? gravity * Scale() : glm::inverse(object->Rotation()) * gravity;
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. Without the floor at 0, drag 20 over 0.1 s would
  // give -1 and throw the particles backwards.
  const float kept = std::max(0.0f, 1 - drag * seconds);
  for (Particle& particle : *particles) {
    particle.remainingLifetime -= seconds;
    particle.velocity = (particle.velocity + pull * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Erasing this way keeps the order of the rest, on which the oldest-first promise of Particles
  // rests.
  std::erase_if(*particles,
                [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmitter(float seconds) {
  if (emission) {
    // A time of exactly 0 marks the first step of a round. If emission is off in that step, the
    // round goes without its burst.
    if (roundTime == 0) Emit(burst);
    // The fraction carries over between frames: at rate 10 and 0.04 s a frame, owed goes 0.4, 0.8,
    // 1.2, then one particle is emitted and 0.2 stays.
    owed += rate * seconds;
    const int due = FloorToInt(owed);
    owed -= due;
    Emit(due);
  }
  roundTime += seconds;
  if (roundTime < duration) return;
  // Back to exactly 0 instead of keeping the overshoot, since the burst test compares with 0. A
  // round of 1 s at 0.3 s a frame therefore lasts four frames.
  roundTime = 0;
  *emitting = loop;
}

// Place and direction are worked out in the object's space, and turned into world values only at
// the end if worldSpace asks for it.
Particle ParticleSystem::MakeParticle() const {
  Vec3 position(0);
  Vec3 direction = kForward;
  switch (shape) {
    case Shape::Cone: {
      const Vec2 spot = Random::InsideUnitCircle();
      // The lean grows with the distance from the axis: halfway out with a coneAngle of 25, a
      // particle leaves at 12.5 degrees.
      const float lean = glm::length(spot) * coneAngle * kDegToRad;
      position = Vec3(spot * radius, 0);
      direction = Vec3(Normalized(spot) * std::sin(lean), std::cos(lean));
      break;
    }
    case Shape::Sphere:
      position = Random::InsideUnitSphere();
      direction = Normalized(position);
      position *= radius;
      break;
    case Shape::Circle:
      direction = Vec3(Normalized(Random::InsideUnitCircle()), 0);
      position = direction * radius;
      break;
    case Shape::Box:
      position = (Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * boxSize;
      break;
  }
  const Vec3 velocity = direction * Pick(speed);
  const float life = Pick(lifetime);
  // The 3x3 part of the matrix turns and scales the velocity without adding the object's position
  // to it.
  return {.position = worldSpace ? object->ToWorld(position) : position,
          .velocity = worldSpace ? glm::mat3(object->WorldMatrix()) * velocity : velocity,
          .startLifetime = life,
          .remainingLifetime = life,
          .startSize = Pick(startSize),
          .startColor = palette.empty() ? startColor : Random::Pick(palette) * startColor,
          .rotation = Pick(startRotation),
          .spin = Pick(spin)};
}

// The length of the x axis alone, so under uneven scaling the x scale sets particle sizes and
// world gravity.
float ParticleSystem::Scale() const {
  return glm::length(Vec3(object->WorldMatrix()[0]));
}

Bounds ParticleSystem::WorldBounds() const {
  // Starts as a point at the object, so the box is valid with no particles, and always includes
  // that point.
  Bounds bounds{object->Position(), object->Position()};
  for (const Particle& particle : *particles) {
    bounds.Include(worldSpace ? particle.position : object->ToWorld(particle.position));
  }
  return bounds;
}

void ParticleSystem::Draw(RenderQueue& queue) {
  if (particles->empty()) return;
  const Quat facing = queue.GetCamera()->object->Rotation();
  const Color tint = SharedMaterial()->color;
  const float scale = Scale();
  std::vector<DrawVertex> corners;
  corners.reserve(particles->size() * 4);
  for (const Particle& particle : *particles) {
    // Runs from 0 at birth to 1 at death: with 0.5 s left of 2 s it is 0.75.
    const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
    Color color = particle.startColor * tint;
    if (fadeIn > 0) color.a *= Clamp01(age / fadeIn);
    // With fadeOut 0.4 and age 0.8, half of the alpha is left. The test for more than 0 also
    // avoids a division by zero.
    if (fadeOut > 0) color.a *= Clamp01((1 - age) / fadeOut);
    const Vec3 center = worldSpace ? particle.position : object->ToWorld(particle.position);
    const float size = particle.startSize * Lerp(1.0f, endSize, age) * scale;
    // The particle's own turn applies first, in the plane of the picture, and then the whole quad
    // is turned to the camera.
    const Quat turn = facing * AngleAxis(particle.rotation, kForward);
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      corners.push_back({center + turn * Vec3((uv - 0.5f) * size, 0), uv, color});
    }
  }
  Paint paint = MaterialPaint();
  if (!paint.texture) paint.texture = SoftDot();
  // All particles share one list sorted at the object's position, so among themselves they are
  // drawn in order of birth, not of depth.
  AddList(queue, object->Position()).AddQuads(corners, paint);
}

}  // namespace brinko
