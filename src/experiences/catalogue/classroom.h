#pragma once

#include "experiences/letter.h"
#include "platform/physics/handlers.h"

// The teacher's classroom of the regional edition, which takes turns with the cover of a numbers
// book.
namespace brinko {

class CompanionEyes;
class Speak;

/// The teacher before her blackboard, and three pupils on their chairs facing her.
class QuillanOskaScene1Experience final : public Letter {
 public:
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

/// On every copy of a pupil: tapped at rest, it turns round in its seat, waves and greets the
/// child.
class CompanionSchoolQuillan final : public Experience, public PressHandler {
 public:
  static constexpr char kModel[] = "quillan_oska_companion";
  static constexpr char kIdle[] = "Base Layer.Idle";
  static constexpr char kHello[] = "Base Layer.Hello";

  /// Tapped, and not yet greeting.
  bool companionInHi = false;
  Ref<CompanionEyes> eyes;
  Ref<Speak> speakCompanion;

  void Start() override;
  void Update() override;
  void OnPress() override;

 private:
  Task Greet();
};

void RegisterClassroom();

}  // namespace brinko
