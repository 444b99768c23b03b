#pragma once

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// Turns the organ's two rows of four keys, "keys_white_top/key_white_top_01" to "_04" and
/// "keys_white_bottom/keys_white_bottom_01" to "_04", into keys of its scale: the top row plays
/// notes 1 to 4 and the bottom row 4 to 7.
class Organ final : public Experience {
 public:
  void Start() override;
  /// Tints the wood of its case.
  void SetColor(Color color) override;
  static void AddOrganComponents(Object& key);
  void AddOrganKeySound(Object& key, int i, int offset);
};

/// A key that sinks and sounds its note while pressed, and springs back when released; a key
/// still sounding is not started over.
class Organ_Key final : public Experience, public PressHandler {
 public:
  /// Spring gain at rest, damping per physics step, and spring gain while pressed.
  float Ks = 0.4f;
  float Kd = 0.1f;
  float KsP = 0.8f;
  /// How far a pressed key goes down.
  float key_h = 0.02f;
  float v = 0;
  float P = 0;
  bool pressed = false;
  /// The rest position.
  Vec3 sp{0};

  void Start() override;
  void OnPress() override;
  void OnRelease() override { pressed = false; }
  /// One physics step of the spring.
  void Step(float dt);

 private:
  Task Spring();
};

/// Gives the organ its behaviour; the keys take the taps.
Object& AddOrgan(Object& character, const BehaviourRules& rules);

}  // namespace brinko
