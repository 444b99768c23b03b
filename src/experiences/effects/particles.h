#pragma once

#include "platform/audio/audio_source.h"
#include "platform/base/color.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"

namespace brinko {

/// The snow, the music notes and the television's sparkles.
void RegisterParticleTemplates();
/// A child that bursts whenever it is activated.
ParticleSystem& AddSparkleBurst(Object& parent);
/// A child named "particles".
ParticleSystem& AddBubbles(Object& parent);
/// A child "Particles_Rainbow" that trails sparkles of every colour while it plays.
ParticleSystem& AddRainbowTrail(Object& parent);
/// A child that throws up glowing embers and grey smoke while it plays: a volcano's eruption.
ParticleSystem& AddEmbers(Object& parent);
/// A child that lets off white steam while it plays.
ParticleSystem& AddSteam(Object& parent);
/// A child "Puff" that blows out a round puff of cloud each time it plays, its bits flying about as
/// far as `reach` in the parent's units.
ParticleSystem& AddCloudPuff(Object& parent, Color color = kWhite, float reach = 0.2f);
/// A child "Sparks" that sends a shower of sparks up each time it plays.
ParticleSystem& AddSparks(Object& parent);
/// A child of that name and place that throws up a little snow each time it plays.
ParticleSystem& AddSnowPuff(Object& parent, std::string name, Vec3 position);
/// On that node: a wake of white foam left on the water behind it while it plays.
ParticleSystem& AddFoam(Object& node);

/// The colours of a plume of smoke or steam.
struct Plume {
  Color dark;
  Color light;
};
inline constexpr Plume kDarkSmoke{Color::Hex(0x454242), Color::Hex(0x858080)};
inline constexpr Plume kLightSmoke{Color::Hex(0x9e9ea3), Color::Hex(0xd9d9de)};
inline constexpr Plume kWhiteSteam{Color::Hex(0xe6edf5), Color::Hex(0xffffff)};
/// A child that lets a slow plume of soft puffs rise while it plays: a chimney's smoke or a
/// cooling tower's steam.
ParticleSystem& AddSmoke(Object& parent, Plume colours);
/// A child that burns with a blue and orange flame while it plays: a gas flare.
ParticleSystem& AddGasFlame(Object& parent);
/// A child that pours water forwards and down while it plays: the gates of a dam.
ParticleSystem& AddWaterfall(Object& parent);
/// A child that twinkles with little yellow stars over its object while it plays: sunlight caught.
ParticleSystem& AddGlints(Object& parent);

/// Several systems that play as one.
class ParticlesHandler final : public Component {
 public:
  std::vector<Ref<ParticleSystem>> particles;

  /// Each call multiplies their scale.
  void Play(float sizeRatio = 1);
  void Stop();
};

class ParticleSystemTV final : public Component {
 public:
  Ref<ParticleSystem> glowPS;
  Ref<ParticleSystem> expPS;

  void BeginShow();
  void Start() override { BeginShow(); }
};

/// Notes that rise from an instrument for as long as any of its sources plays.
class MusicNotes final : public Component {
 public:
  static MusicNotes& AddMusicNotes(Object& instrument, std::vector<Ref<AudioSource>> sources,
                                   Vec3 position, Vec3 rotation);

  std::vector<Ref<AudioSource>> audioSources;

  void Update() override;
};

}  // namespace brinko
