#pragma once

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object_template.h"

namespace brinko {

/// A magician's hat that, tapped or touched by the tip of the wand, bursts with sparkles, plays one
/// of its four magic sounds and sends three things flying out of it: an elephant, a flower, a
/// jaguar, an airplane or a letter A, B or C, each growing from nothing and gone after a while.
class MagicHat final : public Experience, public PressHandler, public TriggerHandler {
 public:
  /// Things a second while some are due, and how many each tap makes due.
  float emission_rate = 3;
  int emission_count = 3;
  /// Seconds that a thing lives, the spread of the cone it leaves by, and its speed.
  float lifetime = 2;
  float cone_aperture = 0.5f;
  float force = 1;
  /// The largest extent of every thing, once sized.
  float objects_size = 1;
  Ref<ParticleSystem> expl;

  std::vector<Asset<ObjectTemplate>> objects;
  /// Things carried from frame to frame, and things still due.
  float next_emit = 0;
  int to_emit = 0;
  int effectToPlay = 0;

  void Start() override;
  void Update() override;
  void OnPress() override { Burst(); }
  /// Only the wand's tip counts.
  void OnTriggerEnter(Collider& other) override;
  void SetAudioMagic();

 private:
  void Burst();
  void Emit();
};

/// Follows the finger in the plane through it that faces the camera, from a press anywhere to its
/// release, within `max_distance` of its parent's origin. With no camera it stays where it is.
class Wand final : public Component {
 public:
  bool drag = false;
  /// The pointer's point on the last frame.
  Vec3 lp{0};
  float max_distance = 4;

  /// The zero vector with no camera.
  Vec3 projectPointer(const Camera* c) const;
  void Update() override;
};

/// Marks the tip of the wand, which the magic hat answers.
class WandTail final : public Component {};

/// Gives the hat of the word "magic" its behaviour, its sparkles and the tap and trigger box, and
/// the wand beside it the drag and its tip.
Object& AddMagicHat(Object& character, const BehaviourRules& rules);

}  // namespace brinko
