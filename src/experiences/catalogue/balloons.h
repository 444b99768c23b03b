#pragma once

#include "content/experience.h"
#include "experiences/letter.h"
#include "platform/physics/handlers.h"

namespace brinko {

class Rigidbody;

/// The word "balloon": six balloons float over a little town and drift sideways; a tap pushes one
/// away with a squeak.
class BalloonExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// One balloon: after a second it floats at its height, pushed ever on by a constant force whose
/// way a tap changes.
class BalloonAR final : public Experience, public PressHandler {
 public:
  Ref<Rigidbody> rigidbody;
  /// Absent until the balloon has been let go.
  bool forceOn = false;

  void Start() override { Run(Begin()); }
  void OnPress() override;
  void AddTouchForce();
  void AddInitialForce();
  /// -1 or +1, evenly.
  static float GetRandomSignal();

 private:
  Task Begin();
};

}  // namespace brinko
