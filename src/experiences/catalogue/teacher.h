#pragma once

#include "experiences/catalogue/word_behaviour.h"
#include "experiences/letter.h"
#include "platform/physics/handlers.h"

// The teacher of the regional edition, who greets the child, explains and invites to learn: beside
// a hub of activities, and beside a dinosaur that the child can turn and make bigger.
namespace brinko {

class Speak;

/// On every copy of the teacher's model. Whether she is beside a hub or a dinosaur, and what she
/// said last, are the content's choices, shared by every copy.
class QuillanOska final : public Experience, public PressHandler {
 public:
  static constexpr char kModel[] = "quillan_oska";

  Ref<Speak> speak;
  /// This copy has introduced herself.
  bool lastPlayedIntro = false;

  void Start() override;
  void OnPress() override;

  void PlayIntro();
  void PlayIntroDino();
  void PlayGoLearn();
  void PlaySentence();
  void PlayVelociraptor();
  void PlayDiplodocus();
  /// The lines of the dinosaur whose target is in view.
  void PlayDino();

 private:
  void PlayVoice(const std::string& name, int id);
};

/// The teacher on a hub page, with the hub at her feet.
class QuillanExperienceHub final : public Letter {
 public:
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

/// Turns and scales its object with two fingers.
class PinchAndTwist final : public Component {
 public:
  Vec3 axis{0, 1, 0};

  void Update() override;
};

/// Which of the two dinosaurs.
struct Dinosaur {
  const char* name;
  float scale;
  Vec3 colliderSize;
  Vec3 colliderCentre;
  float teacherScale;
  BehaviourRules (*rules)();
};

/// The teacher beside a dinosaur on its marker, which the child pinches to scale and twists to
/// turn.
class QuillanOskaDinoExperience final : public Letter {
 public:
  explicit QuillanOskaDinoExperience(const Dinosaur& dinosaur) : dinosaur(&dinosaur) {}
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;

 private:
  const Dinosaur* dinosaur;
};

/// A small dinosaur beside the teacher, as a word's scene: no word, no gestures.
class DinosaurGroupExperience final : public Letter {
 public:
  explicit DinosaurGroupExperience(const Dinosaur& dinosaur) : dinosaur(&dinosaur) {}
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;

 private:
  const Dinosaur* dinosaur;
};

namespace Dinosaurs {
extern const Dinosaur kVelociraptor;
extern const Dinosaur kDiplodocus;
/// It runs, walks and bites at a tap from rest, and makes a small sound a moment after coming to
/// rest.
BehaviourRules VelociraptorRules();
/// It plods along all the time, and calls at each tap.
BehaviourRules DiplodocusRules();
}  // namespace Dinosaurs

void RegisterTeacher();

}  // namespace brinko
