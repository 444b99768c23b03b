#pragma once

#include <vector>

#include "platform/base/asset.h"
#include "platform/physics/handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace brinko {

class AudioSource;
class Collider;
class Material;
class ParticleSystem;
class Renderer;
class SpongeAnim;

/// A sponge or coral that puffs up and sends out particles when touched; a compound one puffs
/// each of its drawn children, one after another within a second.
class SpongeAlone final : public Component, public PressHandler {
 public:
  Ref<ParticleSystem> ps;
  std::vector<Ref<SpongeAnim>> sponges;
  bool compound = false;

  void Start() override;
  void OnPressClick() override { Touch(); }
  void Touch();
};

/// A tap plays its object's sound, or stops it again, and silences the others.
class PlaySoundInObject final : public Component, public PressHandler {
 public:
  Ref<AudioSource> audioObject;
  /// Every tap plays from the start; otherwise taps alternate play and stop.
  bool stopTouchAgain = false;
  bool playedSound = false;
  std::vector<Ref<AudioSource>> otherSounds;

  void OnRelease() override { PlaySound(); }
  void PlaySound();
};

/// Grows its object from nothing to its size while it travels from one point to another, then
/// leaves it there and removes itself.
class MoveAndScale final : public Component {
 public:
  Ref<Object> p1;
  Ref<Object> p2;
  float scalingDuration = 2;
  float startTime = 0;
  Vec3 initialScale{1};
  bool go = false;

  void Set(Ref<Object> from, Ref<Object> to);
  void Start() override;
  void Update() override;
};

/// The colliders of the chosen layers that are inside its trigger.
class PhysicsSensor final : public Component, public TriggerHandler {
 public:
  /// Each once, in the order they came in.
  std::vector<Ref<Collider>> objects;
  /// A bit for each layer that is counted.
  uint32_t mask = ~0u;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Switches the material of a mesh among a list.
class MatSwap final : public Component {
 public:
  int initialMaterial = 0;
  Ref<Renderer> m_skinnedMeshRenderer;
  std::vector<Asset<Material>> materials;

  void Wake() override { SetMaterial(initialMaterial); }
  /// On every part below the mesh's object that wears one of the list. Ignores an index outside it.
  void SetMaterial(int index);
};

/// Gives each copy of a model rigged as the handwriting cover's elephant its two skins.
void RegisterMatSwap();

}  // namespace brinko
