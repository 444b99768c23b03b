#pragma once

#include "platform/audio/audio_source.h"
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
