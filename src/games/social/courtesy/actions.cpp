/*
 * Carries an activity through a list of actions and handles the choices made in it.
 * `ActivateAction` starts an action, which shows its objects after a delay; `addStepDone` counts
 * its steps, and the last one needed leads to its completion event. `_currentAction` is the state
 * these share, and a value equal to the list's size means that all are done. Beside this, small
 * components set animator parameters, record chosen options as answers, and scale an object by its
 * distance from a target.
 */
#include "games/social/courtesy/actions.h"

#include <algorithm>
#include <array>
#include <span>

#include "challenges/kit/game.h"
#include "challenges/kit/scene_chain.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"

namespace brinko::courtesy {
namespace {

// A choice is recorded only if its name matches one of these exactly, capitals and apostrophe
// included.
constexpr std::array<std::string_view, 7> kMagicWords{
    "Good night", "Please", "Let's share", "Help me", "Excuse me", "Good morning", "Sorry"};

// What one choice writes down: a wrong choice can also mark as missed the right answers that were
// passed over.
struct EmotionRecord {
  std::string_view chosen;
  /// The first is the chosen one's own, which the activity does not count when it is wrong.
  std::vector<std::pair<std::string_view, bool>> records;
};

const std::vector<EmotionRecord>& EmotionRecords() {
  static const std::vector<EmotionRecord> rows{
      {"Happy", {{"Happy", true}}},
      {"Sad", {{"Sad", false}, {"Happy", false}}},
      {"Upset", {{"Upset", false}, {"Happy", false}}},
      {"I shared with the other children", {{"I shared with the other children", true}}},
      {"I asked my parents for help", {{"I asked my parents for help", true}}},
      {"I did not share",
       {{"I did not share", false},
        {"I asked my parents for help", false},
        {"I shared with the other children", false}}},
      {"Practice gives me security", {{"Practice gives me security", true}}},
      {"Talk to my parents", {{"Talk to my parents", true}}},
      {"I did not know what to do",
       {{"I did not know what to do", false},
        {"Talk to my parents", false},
        {"Practice gives me security", false}}},
      {"I call my parents", {{"I call my parents", true}}},
      {"I try to cross alone", {{"I try to cross alone", false}, {"I call my parents", false}}},
      // Not crossing without a grown-up is the safe answer, and it counts as right.
      {"I do not cross if my parents are not there",
       {{"I do not cross if my parents are not there", true}}},
  };
  return rows;
}

}  // namespace

void ActionManager::AddTaskCompleted() {
  kit::AddTaskCompleted();
}

void ActionManager::AllActionsCompleted() {
  LogInfo("<challenge> - AllActionsCompleted()");
  // One past the last index, which makes `addStepDone` ignore any further steps.
  _currentAction = static_cast<int>(actions.size());
  kit::UpdateCurrentAction(_currentAction);
}

void ActionManager::ActivateAction(int i) {
  _currentAction = i;
  Run(Begin());
}

void ActionManager::RepeatLastAction() {
  Run(Begin());
}

Task ActionManager::Begin() {
  if (animatorDependency) {
    // The wait also ends if the animator goes away meanwhile, since the reference is tested each
    // time.
    co_await Until([this] { return !animatorDependency || !animatorDependency->IsEnabled(); });
  }
  // This runs by itself, so the current action is reported without waiting for `delay_to_init`.
  // The manager and the index are parameters and not captures, because a coroutine keeps its
  // parameters while the lambda object is gone after this statement. The copied index also holds
  // the task to its own action if `_currentAction` changes during the delay.
  Run([](ActionManager& self, int action) -> Task {
    co_await Seconds(self.actions.at(action).delay_to_init);
    for (const Ref<Object>& shown : self.actions.at(action).gameObjects)
      if (shown) shown->SetActive(true);
  }(*this, _currentAction));
  kit::UpdateCurrentAction(_currentAction);
}

void ActionManager::addActionDecision(std::string decisionCode) {
  previousDecisions.push_back(std::move(decisionCode));
}

// The index counts the decisions in the order they were added, not the entries of
// `actionByPreviousDecisions`. The first entry with the same code is started; if none matches,
// nothing happens.
void ActionManager::ActivateActionByPreviousDecisionIndex(int decisionindex) {
  const std::string& code = previousDecisions.at(decisionindex);
  for (PreviousDecision& decision : actionByPreviousDecisions) {
    if (decision.decisionCode == code) {
      decision.beforeStartAction.Emit();
      return;
    }
  }
}

void ActionManager::addStepDone() {
  if (_currentAction >= static_cast<int>(actions.size())) return;
  MultiArrayGameobject& action = actions[_currentAction];
  action.addStepCompleted();
  // Only the step that completes the action ends it: more steps after it end nothing again.
  if (action.steps_completed == action.steps_to_complete) Run(Complete());
}

Task ActionManager::Complete() {
  co_await Seconds(actions.at(_currentAction).eventDelay);
  // The index is checked again because `AllActionsCompleted` can move it past the list during the
  // wait.
  if (_currentAction < static_cast<int>(actions.size()))
    actions[_currentAction].onActionComplete.Emit();
}

// The animator is looked up on first use and then kept. The object must have one, as the result is
// dereferenced unchecked.
Animator& SetAnimatorParameter::Find() {
  if (!_animator) _animator = object->Get<Animator>();
  return *_animator;
}

void SetAnimatorParameter::activateBoolParameter(const std::string& name) {
  Find().SetBool(name, true);
}

void SetAnimatorParameter::deactivateBoolParameter(const std::string& name) {
  Find().SetBool(name, false);
}

void SetAnimatorParameter::activateTriggerParameter(const std::string& name) {
  Find().SetTrigger(name);
}

void SetAnimatorParameter::activateLastAuxBoolParameter() {
  Find().SetBool(auxParameterName, true);
}

void SetAnimatorParameter::setIDParameter(int value) {
  Find().SetInteger("id", value);
}

void OptionInfo::ProcessOption() {
  const std::string& slug = kit::BaseGame::Slug();
  LogInfo("<challenge> - ProcessOption() {} AC: {} Challenge: {}", nameOption, idAchievementCard,
          slug);
  // Only cards whose id begins with "U" are recorded; the test for an empty id comes first so that
  // there is a character to read.
  if (idAchievementCard.empty() || idAchievementCard[0] != 'U') return;
  if (slug == "INTER_LIN_1_Magic_Words") {
    if (std::ranges::find(kMagicWords, nameOption) == kMagicWords.end()) return;
    kit::Record(nameOption, optionCorrect, kit::CardNamed(idAchievementCard));
    return;
  }
  // Here the table decides what is right, and `optionCorrect` is not consulted as it is for the
  // magic words.
  if (slug != "INTRA_LIN_1_Emotions") return;
  const auto& rows = EmotionRecords();
  const auto row = std::ranges::find(rows, std::string_view(nameOption), &EmotionRecord::chosen);
  if (row == rows.end()) return;
  const UniqueCard card = kit::CardNamed(idAchievementCard);
  for (const auto& [question, correct] : row->records) {
    // The discount applies to the next record, so it must come just before it. Choosing "Sad"
    // records "Sad" as wrong with the discount, then "Happy" as wrong without it.
    if (!correct && question == nameOption) kit::DiscountNextRecord();
    kit::Record(question, correct, card);
  }
}

void getObjectDistance::Update() {
  const float d = glm::distance(object->Position(), target->Position());
  distanceToTotem = d;
  const float dt = Time::Delta();
  // The scale moves by `scaleSpeed` per second towards `scaleTarget` when near and back to
  // `scaleStart` when far, stopping at either end. With a start of 1, a target of 1.5 and a speed
  // of 0.5, growing takes one second.
  scaleBase = d <= scaleToleranceToTotem ? std::min(scaleTarget, scaleBase + scaleSpeed * dt)
                                         : std::max(scaleStart, scaleBase - scaleSpeed * dt);
  object->SetLocalScale(scaleBase);
  // The particles have their own distance limit, so they can start nearer or farther than the
  // growth does.
  if (totemParticles) totemParticles->rate = d <= scaleToleranceToParticles ? 15 : 0;
}

}  // namespace brinko::courtesy
