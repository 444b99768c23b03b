/*
 * Sets up particle systems in code: a builder hangs a system on a new child or on the given object
 * and tunes it, and the Add functions hand it back for the caller to play or adjust. Four effects
 * are registered as templates to be instantiated by name; the others are added straight to a
 * parent. Apart from snow, rain and the sparkle burst, which keep the system's default, they have
 * playOnEnable off and wait for Play. The components at the end drive finished systems: a scaled
 * group, the television's pair, and notes that follow a list of sounds frame by frame.
 */
#include "experiences/effects/particles.h"

#include <algorithm>

#include "content/content_lookup.h"
#include "content/word_assets.h"
#include "platform/render/material.h"
#include "theme/palette.h"

namespace brinko {
namespace {

// Euler angles in degrees that aim a system's forward direction up; negated they aim it down, as
// snow and rain need.
constexpr Vec3 kUpwards{-90, 0, 0};

ParticleSystem& AddSystem(Object& object, std::string_view picture) {
  ParticleSystem& system = object.Add<ParticleSystem>();
  // The tint is white so that colour comes from the picture itself and from the palette that a
  // builder may set later.
  system.SetMaterial(Material::Unlit(
      kWhite, LoadContent<Texture>(fmt::format("Images/Particles/{}", picture)), BlendMode::Fade));
  return system;
}

/// In the units of the snowy environment, which is shown at a twelfth of its size.
void BuildSnow(Object& root) {
  ParticleSystem& snow = AddSystem(root.AddChild("Flakes"), "snowflake");
  snow.object->SetLocalEuler(-kUpwards);
  snow.shape = ParticleSystem::Shape::Box;
  snow.boxSize = {18, 18, 1};
  snow.rate = 14;
  // At 3 to 4.5 units a second, a flake falls 12 to 18 units in its 4 seconds, which is 1 to 1.5
  // at a twelfth of the size. With 14 new ones a second, about 56 are in the air.
  snow.lifetime = 4;
  snow.speed = {3, 4.5f};
  snow.startSize = {0.7f, 1.4f};
  snow.spin = {-60, 60};
  snow.fadeIn = 0.15f;
}

/// In widths of the target: drops that fall from a square over the cube.
void BuildRain(Object& root) {
  ParticleSystem& rain = AddSystem(root.AddChild("Drops"), "raindrop");
  rain.object->SetLocalEuler(-kUpwards);
  rain.shape = ParticleSystem::Shape::Box;
  rain.boxSize = {1.3f, 1.3f, 0.1f};
  rain.rate = 45;
  // The life ends the fall: 0.55 seconds at 2.4 to 3 gives about 1.3 to 1.65 widths, with some 25
  // drops alive at once (45 × 0.55).
  rain.lifetime = 0.55f;
  rain.speed = {2.4f, 3};
  rain.startSize = {0.04f, 0.07f};
  rain.fadeIn = 0.1f;
}

void BuildMusicNotes(Object& root) {
  // The system sits on the root itself, not on a child, because MusicNotes::Update looks for it on
  // its own object.
  ParticleSystem& notes = AddSystem(root, "note");
  notes.playOnEnable = false;
  notes.rate = 5;
  notes.lifetime = 1.6f;
  notes.speed = {0.5f, 0.8f};
  notes.startRotation = {-20, 20};
}

void BuildTelevisionSparkles(Object& root) {
  ParticleSystemTV& show = root.Add<ParticleSystemTV>();
  show.expPS = AddSparkleBurst(root);
  show.glowPS = AddSparkleBurst(root);
  // Both systems begin as the same one-shot burst. This one trades its 28 sparkles at once for a
  // stream: 40 a second for 1.5 seconds, about 60 in all, and then it ends because looping stays
  // off.
  show.glowPS->burst = 0;
  show.glowPS->rate = 40;
  show.glowPS->duration = 1.5f;
}

}  // namespace

void RegisterParticleTemplates() {
  Templates::Register("Prefabs/Elements/Snow", BuildSnow);
  Templates::Register("Prefabs/Elements/Rain", BuildRain);
  // AddMusicNotes asks for this template by the part after "Prefabs/", so the two names must
  // change together, and this must have run before the first notes are added.
  Templates::Register("Prefabs/Elements/Music_Particle_System", BuildMusicNotes);
  Templates::Register("Prefabs/TQ/ParticleSystemTV", BuildTelevisionSparkles);
}

ParticleSystem& AddSparkleBurst(Object& parent) {
  const BuildScope scope;
  ParticleSystem& burst = AddSystem(parent.AddChild("Sparkles"), "sparkle");
  burst.object->SetLocalPosition({0, 0.4f, 0});
  burst.shape = ParticleSystem::Shape::Sphere;
  // With looping off and a rate of 0, the burst is all that one play emits.
  // BuildTelevisionSparkles relies on these settings and overrides a few of them.
  burst.loop = false;
  burst.rate = 0;
  burst.burst = 28;
  burst.lifetime = {0.5f, 0.9f};
  burst.speed = {1.2f, 2.4f};
  burst.drag = 2;
  burst.startSize = {0.1f, 0.22f};
  burst.spin = {-200, 200};
  burst.palette.assign(theme::kLightColors.begin(), theme::kLightColors.end());
  return burst;
}

ParticleSystem& AddBubbles(Object& parent) {
  const BuildScope scope;
  ParticleSystem& bubbles = AddSystem(parent.AddChild("particles"), "bubble");
  bubbles.object->SetLocalEuler(kUpwards);
  bubbles.playOnEnable = false;
  bubbles.lifetime = 1.5f;
  bubbles.speed = {0.2f, 0.45f};
  bubbles.startSize = {0.04f, 0.09f};
  return bubbles;
}

ParticleSystem& AddRainbowTrail(Object& parent) {
  const BuildScope scope;
  ParticleSystem& trail = AddSystem(parent.AddChild("Particles_Rainbow"), "sparkle");
  trail.playOnEnable = false;
  // Sparkles stay where they were let go instead of moving along with the parent, which is what
  // makes a trail.
  trail.worldSpace = true;
  trail.shape = ParticleSystem::Shape::Sphere;
  trail.radius = 0.15f;
  trail.rate = 30;
  trail.lifetime = {0.6f, 1.1f};
  trail.speed = {0.02f, 0.1f};
  trail.startSize = {0.05f, 0.11f};
  trail.spin = {-120, 120};
  trail.palette.assign(theme::kLightColors.begin(), theme::kLightColors.end());
  return trail;
}

ParticleSystem& AddEmbers(Object& parent) {
  const BuildScope scope;
  ParticleSystem& embers = AddSystem(parent.AddChild("Embers"), "sparkle");
  embers.object->SetLocalEuler(kUpwards);
  embers.playOnEnable = false;
  embers.rate = 40;
  embers.coneAngle = 25;
  embers.lifetime = {0.8f, 1.4f};
  embers.speed = {1.2f, 2.2f};
  // Gravity is matched to the lifetimes: an ember thrown straight up at 1.2 peaks after 0.75
  // seconds and one at 2.2 after about 1.4, so they fade near the top of their flight.
  embers.gravity = {0, -1.6f, 0};
  embers.startSize = {0.05f, 0.12f};
  // The last colour, a grey among the hot ones, is the eruption's smoke; there is no second system
  // for it.
  embers.palette = {Color::Hex(0xFF5A00), Color::Hex(0xFFB020), Color::Hex(0xFFD23F),
                    Color::Hex(0x8A8A8A)};
  return embers;
}

ParticleSystem& AddSteam(Object& parent) {
  const BuildScope scope;
  ParticleSystem& steam = AddSystem(parent.AddChild("Steam"), "bubble");
  steam.object->SetLocalEuler(kUpwards);
  steam.playOnEnable = false;
  steam.shape = ParticleSystem::Shape::Sphere;
  steam.radius = 0.4f;
  steam.rate = 12;
  // At 12 a second this keeps roughly 12 to 22 puffs in the air.
  steam.lifetime = {1, 1.8f};
  steam.speed = {0.1f, 0.25f};
  steam.startSize = {0.08f, 0.16f};
  steam.fadeIn = 0.3f;
  return steam;
}

ParticleSystem& AddSmoke(Object& parent, Plume colours) {
  const BuildScope scope;
  ParticleSystem& smoke = AddSystem(parent.AddChild("Smoke"), "puff");
  smoke.object->SetLocalEuler(kUpwards);
  smoke.playOnEnable = false;
  smoke.coneAngle = 12;
  smoke.radius = 0.05f;
  smoke.rate = 7;
  // Long lives at low speed make the slow plume: a puff rises between 0.4 (1.6 × 0.25) and nearly
  // 1 unit (2.4 × 0.4).
  smoke.lifetime = {1.6f, 2.4f};
  smoke.speed = {0.25f, 0.4f};
  smoke.startSize = {0.12f, 0.2f};
  smoke.endSize = 2.4f;
  smoke.spin = {-30, 30};
  smoke.fadeIn = 0.2f;
  smoke.fadeOut = 0.6f;
  smoke.palette = {colours.dark, colours.light};
  return smoke;
}

ParticleSystem& AddGasFlame(Object& parent) {
  const BuildScope scope;
  ParticleSystem& flame = AddSystem(parent.AddChild("Flame"), "puff");
  flame.object->SetLocalEuler(kUpwards);
  flame.playOnEnable = false;
  flame.coneAngle = 8;
  flame.radius = 0.03f;
  flame.rate = 30;
  // Life times speed sets the flame's height, from about 0.1 to 0.3 units; raising either one
  // makes it taller.
  flame.lifetime = {0.35f, 0.6f};
  flame.speed = {0.3f, 0.5f};
  flame.startSize = {0.1f, 0.16f};
  flame.endSize = 0.2f;
  flame.palette = {Color::Hex(0x3e8ef0), Color::Hex(0x63b3ff), Color::Hex(0xffb020),
                   Color::Hex(0xff7a1a)};
  return flame;
}

ParticleSystem& AddWaterfall(Object& parent) {
  const BuildScope scope;
  ParticleSystem& water = AddSystem(parent.AddChild("Water"), "raindrop");
  water.playOnEnable = false;
  water.shape = ParticleSystem::Shape::Box;
  water.boxSize = {0.5f, 0.05f, 0.05f};
  water.rate = 60;
  water.lifetime = {0.5f, 0.7f};
  water.speed = {0.4f, 0.6f};
  // The emitter is left unturned, so drops start out forwards and only gravity bends them down:
  // after 0.5 seconds at 0.4 a drop is 0.2 forwards and 0.3 lower.
  water.gravity = {0, -2.4f, 0};
  water.startSize = {0.06f, 0.1f};
  water.fadeIn = 0.05f;
  return water;
}

ParticleSystem& AddGlints(Object& parent) {
  const BuildScope scope;
  ParticleSystem& glints = AddSystem(parent.AddChild("Glints"), "sparkle");
  glints.playOnEnable = false;
  glints.shape = ParticleSystem::Shape::Box;
  glints.boxSize = {2, 0.05f, 1.2f};
  glints.rate = 12;
  glints.lifetime = {0.5f, 0.9f};
  // Almost still: even the fastest and longest-lived star drifts less than 0.14 units, so the
  // stars twinkle in place over the flat box.
  glints.speed = {0.05f, 0.15f};
  glints.startSize = {0.45f, 0.7f};
  glints.endSize = 0.2f;
  glints.spin = {-120, 120};
  glints.palette = {Color::Hex(0xffd23f), Color::Hex(0xfff3a0), kWhite};
  return glints;
}

ParticleSystem& AddCloudPuff(Object& parent, Color color, float reach) {
  const BuildScope scope;
  ParticleSystem& puff = AddSystem(parent.AddChild("Puff"), "puff");
  puff.playOnEnable = false;
  puff.loop = false;
  puff.shape = ParticleSystem::Shape::Sphere;
  puff.radius = 0.15f;
  puff.rate = 0;
  puff.burst = 16;
  puff.lifetime = {0.9f, 1.6f};
  // Drag slows a bit down over about a second, so its speed is about twice its reach.
  puff.drag = 2;
  // The spread around twice the reach keeps the bits from stopping in one shell: a reach of 0.2
  // gives speeds of 0.3 to 0.5, which carry about 0.15 to 0.25.
  puff.speed = {reach * 1.5f, reach * 2.5f};
  puff.startSize = {0.2f, 0.36f};
  puff.spin = {-40, 40};
  puff.palette = {color};
  return puff;
}

ParticleSystem& AddSparks(Object& parent) {
  const BuildScope scope;
  ParticleSystem& sparks = AddSystem(parent.AddChild("Sparks"), "sparkle");
  sparks.object->SetLocalEuler(kUpwards);
  sparks.playOnEnable = false;
  sparks.loop = false;
  sparks.rate = 0;
  // The whole shower leaves at once, and a further shower needs another Play.
  sparks.burst = 36;
  sparks.coneAngle = 35;
  sparks.lifetime = {0.8f, 1.4f};
  sparks.speed = {0.6f, 1.2f};
  sparks.gravity = {0, -0.5f, 0};
  sparks.startSize = {0.08f, 0.16f};
  sparks.spin = {-180, 180};
  sparks.palette = {Color::Hex(0xFFD23F), Color::Hex(0xFF9838), Color::Hex(0xFFF1A0)};
  return sparks;
}

ParticleSystem& AddFoam(Object& node) {
  const BuildScope scope;
  // Uses the node itself, with no child in between, so turning or moving the node moves the
  // source, while the foam already let go stays behind in world space.
  ParticleSystem& foam = AddSystem(node, "bubble");
  foam.playOnEnable = false;
  foam.worldSpace = true;
  foam.shape = ParticleSystem::Shape::Sphere;
  foam.radius = 0.12f;
  foam.rate = 24;
  foam.lifetime = {0.6f, 1.2f};
  foam.speed = {0.02f, 0.08f};
  foam.startSize = {0.06f, 0.14f};
  foam.fadeIn = 0.1f;
  return foam;
}

ParticleSystem& AddSnowPuff(Object& parent, std::string name, Vec3 position) {
  const BuildScope scope;
  ParticleSystem& puff = AddSystem(parent.AddChild(std::move(name)), "snowflake");
  puff.object->SetLocalPosition(position);
  puff.object->SetLocalEuler(kUpwards);
  puff.playOnEnable = false;
  puff.loop = false;
  puff.rate = 0;
  puff.burst = 14;
  // A wide cone throws the snow mostly sideways, and the strong drag below stops it close by.
  puff.coneAngle = 70;
  puff.lifetime = {0.4f, 0.8f};
  puff.speed = {0.3f, 0.7f};
  puff.drag = 3;
  puff.startSize = {0.04f, 0.09f};
  puff.spin = {-90, 90};
  return puff;
}

// The scale builds up over calls: 2 and then 1 leaves the systems at double size, and 0.5 is
// needed to undo it. Every entry must be set, since none is checked.
void ParticlesHandler::Play(float sizeRatio) {
  for (const Ref<ParticleSystem>& system : particles) {
    system->object->SetLocalScale(system->object->LocalScale() * sizeRatio);
    system->Play();
  }
}

void ParticlesHandler::Stop() {
  for (const Ref<ParticleSystem>& system : particles)
    system->Stop();
}

// Needs both systems assigned, as the template does. Start runs it once, and later calls replay
// the show.
void ParticleSystemTV::BeginShow() {
  expPS->Play();
  glowPS->Play();
}

MusicNotes& MusicNotes::AddMusicNotes(Object& instrument, std::vector<Ref<AudioSource>> sources,
                                      Vec3 position, Vec3 rotation) {
  Object& root = WordAssets::GetPrefab("Elements/Music_Particle_System")->Instantiate(instrument);
  root.SetLocalPosition(position);
  root.SetLocalEuler(rotation);
  // Must go on the instantiated root, beside the particle system that Update fetches.
  MusicNotes& notes = root.Add<MusicNotes>();
  notes.audioSources = std::move(sources);
  return notes;
}

// Polls every frame and calls Play or Stop each time, not just on a change, so both must bear
// being repeated. With no sources the notes stay stopped.
void MusicNotes::Update() {
  ParticleSystem& notes = *object->Get<ParticleSystem>();
  // An unset source counts as silent.
  const auto plays = [](const Ref<AudioSource>& source) { return source && source->IsPlaying(); };
  if (std::ranges::any_of(audioSources, plays)) {
    notes.Play();
  } else {
    notes.Stop();
  }
}

}  // namespace brinko
