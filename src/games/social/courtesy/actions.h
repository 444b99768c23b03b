#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace brinko

namespace brinko::courtesy {

/// One action of a scene: what it shows, and how many steps of the child complete it.
struct MultiArrayGameobject {
  std::vector<Ref<Object>> gameObjects;
  float delay_to_init = 0;
  int steps_to_complete = 1;
  Event<> onActionComplete;
  float eventDelay = 0;
  int steps_completed = 0;

  void addStepCompleted() { ++steps_completed; }
  int getStepsCompleted() const { return steps_completed; }
};

struct PreviousDecision {
  std::string decisionCode;
  Event<> beforeStartAction;
};

/// Runs a scene's list of actions, counts the steps of the current one, and tells the activity of
/// each task done.
class ActionManager final : public Component {
 public:
  std::vector<MultiArrayGameobject> actions;
  int _currentAction = 0;
  std::vector<PreviousDecision> actionByPreviousDecisions;
  std::vector<std::string> previousDecisions;
  /// An action starts once this animator is switched off.
  Ref<Animator> animatorDependency;

  void AddTaskCompleted();
  void AllActionsCompleted();
  void ActivateAction(int i);
  void RepeatLastAction();
  void addActionDecision(std::string decisionCode);
  void ActivateActionByPreviousDecisionIndex(int decisionindex);
  /// The action's completion runs once, at the step that completes it.
  void addStepDone();

  void Start() override { previousDecisions.clear(); }

 private:
  Task Begin();
  Task Complete();
};

/// Lets scene events switch an animator's parameters.
class SetAnimatorParameter : public Component {
 public:
  Ref<Animator> _animator;
  std::string auxParameterName;

  void activateBoolParameter(const std::string& name);
  void deactivateBoolParameter(const std::string& name);
  void activateTriggerParameter(const std::string& name);
  void setAuxParameterName(const std::string& name) { auxParameterName = name; }
  void activateLastAuxBoolParameter();
  void setIDParameter(int value);

  void Start() override { Find(); }

 private:
  Animator& Find();
};

/// One answer option, recorded on the open activity's cards.
class OptionInfo final : public Component {
 public:
  bool optionCorrect = false;
  /// Also the question recorded.
  std::string nameOption;
  std::string idAchievementCard;
  int level = 0;

  void ProcessOption();
};

/// Two of the companion's lines of the courtesy scenes, and the thanks and please of the scene.
class MWUtil final : public Component {
 public:
  Ref<AudioSource> crmw;
  Ref<AudioSource> sorry;
  Ref<AudioSource> thanks;
  Ref<AudioSource> pls;
};

/// Grows its object and lights particles as it comes near a target.
class getObjectDistance final : public Component {
 public:
  float distanceToTotem = 0;
  float scaleToleranceToTotem = 10;
  float scaleToleranceToParticles = 15;
  float scaleBase = 0;
  float scaleStart = 0;
  float scaleTarget = 1;
  float scaleSpeed = 0.5f;
  Ref<Object> target;
  Ref<ParticleSystem> totemParticles;

  void Start() override { object->SetLocalScale(scaleStart); }
  void Update() override;
};

}  // namespace brinko::courtesy
