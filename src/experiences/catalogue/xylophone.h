#pragma once

#include <map>

#include "content/experience.h"
#include "experiences/letter.h"
#include "platform/physics/handlers.h"

namespace brinko {

class Camera;

/// The word "xylophone" as an instrument to play: its eight bars are keys, and a wand follows the
/// finger.
class XylophoneExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// Turns the bars "xylophone/xylophone_bar_01" to "_08" of its object into keys of the scale.
class Xylophone final : public Experience {
 public:
  static constexpr int kBars = 8;

  /// Bar number to the name of its note in the sound list.
  std::map<int, std::string> notes;
  /// Along x from its bar, where the next bar's notes rise.
  float xPosNote = 0;

  void Start() override;
  void SetDictionaryNotes();
  static void AddXylophoneComponents(Object& bar);
  void AddXylophoneKeySound(Object& bar, int i);
};

/// A bar that sounds its note when tapped or struck by the wand, and springs down and back.
class XylophoneKey final : public Experience, public PressHandler, public TriggerHandler {
 public:
  /// Spring gain at rest, damping per physics step, and spring gain while pressed.
  float Ks = 0.4f;
  float Kd = 0.1f;
  float KsP = 1;
  /// Vertical speed.
  float v = 0;
  /// How far a pressed key goes down.
  float key_h = 0.02f;
  float P = 0;
  bool pressed = false;
  /// The rest position.
  Vec3 sp{0};

  void Start() override;
  void OnPress() override { Strike(); }
  void OnRelease() override { pressed = false; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// One physics step of the spring.
  void Step(float dt);

 private:
  void Strike();
  Task Spring();
};

/// Follows the finger in the plane through the wand that faces the camera.
class XylophoneWand final : public Component {
 public:
  bool drag = false;
  /// The pointer's point on the last frame.
  Vec3 lp{0};
  /// From its parent's origin, in its parent's units.
  float max_distance = 4;

  Vec3 projectPointer(const Camera& c) const;
  void Update() override;
};

}  // namespace brinko
