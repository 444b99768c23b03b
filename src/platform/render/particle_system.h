#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/render/renderer.h"

namespace brinko {

class Texture;

struct Particle {
  /// In the world, or local to the system's object, as the system's `worldSpace` says.
  Vec3 position{0};
  Vec3 velocity{0};
  float startLifetime = 1;
  float remainingLifetime = 1;
  float startSize = 1;
  Color startColor = kWhite;
  /// In degrees, and degrees a second.
  float rotation = 0;
  float spin = 0;
};

/// Emits small pictures that face the camera: its material's texture, or else a soft dot. Speeds
/// and sizes are in the object's units, so scaling the object scales the whole effect.
class ParticleSystem final : public Renderer {
 public:
  /// What a particle shows when its material gives no picture, shared by all.
  static const Asset<Texture>& SoftDot();

  /// Each particle takes a random value between the two.
  struct Range {
    Range(float value) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}

    float min;
    float max;
  };
  enum class Shape {
    /// From a disc of `radius`, along +z, spreading by up to `coneAngle`.
    Cone,
    /// From within `radius`, outwards.
    Sphere,
    /// From the rim of a circle of `radius` in the x-y plane, outwards.
    Circle,
    /// From within `boxSize`, along +z.
    Box,
  };

  /// These three also reach the systems on the objects below. `Play` does nothing while emitting;
  /// `Stop` ends the emission and lets the particles live on; `Clear` removes them.
  void Play();
  void Stop();
  void Clear();
  /// Adds particles at once, playing or not.
  void Emit(int count);

  bool IsEmitting() const { return *emitting; }
  /// Emitting, or with particles still alive.
  bool IsPlaying() const { return *emitting || !particles->empty(); }
  /// The live ones, oldest first, to read or change.
  std::vector<Particle>& Particles() { return *particles; }

  Bounds WorldBounds() const override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void Draw(RenderQueue& queue) override;

  bool playOnEnable = true;
  bool loop = true;
  /// Of one round of emission, in seconds.
  float duration = 1;
  /// Off holds back the rate and the burst without stopping the system.
  bool emission = true;
  /// Particles a second.
  float rate = 10;
  /// Particles at the start of each round.
  int burst = 0;
  int maxParticles = 1000;

  Shape shape = Shape::Cone;
  float radius = 0.1f;
  float coneAngle = 25;
  Vec3 boxSize{1};
  /// On leaves particles behind when the object moves.
  bool worldSpace = false;

  Range lifetime = 1;
  Range speed = 1;
  Range startSize = 0.2f;
  Range startRotation = 0;
  Range spin = 0;
  Color startColor = kWhite;
  /// When not empty, each particle takes one of these, times `startColor`.
  std::vector<Color> palette;

  /// An acceleration along the world's axes.
  Vec3 gravity{0};
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  /// The size at the end of a life, as a multiple of the start size.
  float endSize = 1;
  /// The shares of a life spent fading in and out.
  float fadeIn = 0;
  float fadeOut = 0.4f;

 private:
  void Begin();
  void Move(float seconds);
  void RunEmitter(float seconds);
  Particle MakeParticle() const;
  float Scale() const;

  Uncopied<std::vector<Particle>> particles;
  Uncopied<bool> emitting;
  bool startedItself = false;
  float roundTime = 0;
  float owed = 0;
};

}  // namespace brinko
