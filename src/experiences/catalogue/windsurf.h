#pragma once

#include "content/experience.h"
#include "experiences/letter.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/render/particle_system.h"

namespace brinko {

/// A windsurfer on a block of water. On a cube a tap sends it sailing round; on its page of the
/// VKT56 book the child steers it with a stick, round four buoys, to six letters that float there.
class WindsurfExperience final : public Letter {
 public:
  static constexpr char kJoystick[] = "Prefabs/UI/CanvasJoystick";
  /// The letters that float in the steered game, in the order they are made.
  static constexpr char kLetters[] = "abcdef";

  /// The steered game: the VKT56 book in the main scene.
  static bool Steered();
  /// The share of its size that the scene keeps: less where a page lifts it onto its cube.
  static float OnAPage();

  void Wake() override;
  /// The board, in a container named "Container_Windsurf".
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  /// The water; in the steered game the buoys and the letters too, on this object.
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
  /// In the steered game, the stick, which the board puts away with itself.
  void OnPlaced() override;
};

/// The board: its foam runs while it sails, and it goes where the stick points when there is one.
class Windsurf final : public Experience, public PressHandler, public TriggerHandler {
 public:
  static constexpr char kIdle[] = "Windsurf State.windsurf_idle";
  static constexpr char kSailing[] = "Windsurf State.windsurf_navegation";

  bool windsurfInIdle = true;
  bool windsurfInNav = true;
  Ref<ParticleSystem> foam_ps;
  /// In widths of a target a second, over 60: the world's scale.
  float moveSpeed = 5;
  float smoothRotationSpeed = 10;
  Vec3 movementDirection{0};

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnPress() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Steer();

  bool steered = false;
  /// Its heading on the page, in degrees.
  float yaw = 0;
};

/// One of the floating letters: a tap says it, and the board's touch says it and takes it away.
class WindsurfLetter final : public Component, public PressHandler {
 public:
  Ref<AudioSource> audioLetter;

  void PlayLetter();
  void DestroyLetter();
  void OnPress() override { PlayLetter(); }

 private:
  Task RemoveAfter(float seconds);
};

/// The stick of the steered game, and the foam of the board.
void RegisterWindsurf();

}  // namespace brinko
