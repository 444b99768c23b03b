#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "challenges/kit/hand.h"
#include "challenges/kit/pick_then_play.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class AudioSource;
class Label;
class MorviStepTracing;
class UIGridGeneric;
}  // namespace brinko

namespace brinko::kit {
class Dealer;
}

namespace brinko::space_time {

/// One step of a drawing: how many strokes of the pattern it draws (none for a step that is only
/// said), with the eraser or a thicker pen, the figures it may ask the sides of, and its praise.
struct ObjectStep {
  bool eraser = false;
  int strokeCount = 1;
  float thickness = 1;
  std::string question;
  bool congrat = true;
};

/// A thing to draw: its steps, in order, and the plane figures it is made of.
struct ObjectInfo {
  std::string slug;
  std::vector<ObjectStep> steps;
  std::string name;
  std::vector<std::string> shapes;

  /// The steps that draw, each of which a "yes" counts.
  int DrawingSteps() const;
};

/// The things to draw; the last one is a placeholder that the catalogue never shows.
std::span<const ObjectInfo> StepObjects();
/// The sides of the figures that a step may ask about.
const std::map<std::string, int, std::less<>>& ShapeSides();
/// Four different numbers from 0 to 6, among them `sides`.
std::vector<int> NumberChoices(int sides);

/// The child picks a thing from a catalogue, sees the plane figures it is made of, gets a pencil
/// and paper, and copies it step by step as a pencil draws each step three times, answering whether
/// it was done and how many sides a figure has. It never ends by itself: the exit button leaves.
class Challenge_VIS_MAT_Step_Drawing_1 final : public kit::PickThenPlay, public ReadyAhead {
 public:
  enum class State { Choose, Materials, DrawingPlay, Challenge };

  Ref<UIGridGeneric> grid;
  Ref<AudioSource> audioSource;
  Ref<Object> imageView;
  Ref<Object> imageViewImage;
  Ref<Object> shapesView;
  Ref<kit::Dealer> shapesContainer;
  Ref<Object> materialView;
  Ref<Object> buttonYesMaterials;
  Ref<Object> buttonNoMaterials;
  Ref<Object> canvasView;
  Ref<Label> stepText;
  Ref<MorviStepTracing> tracer;
  Ref<Object> strokeQuestionContainer;
  Ref<Object> buttonYes;
  Ref<Object> buttonNo;
  Ref<Object> shapeQuestionView;
  Ref<Object> shapeImage;
  Ref<kit::Dealer> numberCards;

  State state = State::Choose;
  ObjectInfo info;
  std::vector<std::string> stepLines;
  int lineIndex = 0;
  int stepNum = 1;
  int loopCount = 0;
  int strokeLoops = 3;
  bool hasMaterials = false;
  int sides = 0;

  void Start() override;
  void MakeReady() override;

  void OnMaterialsYes();
  void OnMaterialsNo();
  void OnStrokeDrawn();
  void OnStrokeNotDrawn();
  void OnNumberCard(Ref<Object> card);

 private:
  void PlayPicked(const std::string& option) override;
  void BackToPick() override;

  /// Says a line and shows its text; gives its length.
  float PlayInstruction(std::string_view clip);
  float PlayInstruction(std::span<const std::string_view> clips);
  float Play(std::string_view clip);
  void StopQCR();
  void HideViews();
  /// Hides the level bar, and resets it once it is out of sight.
  void PutTheBarAway();
  Task ResetTheBarOnceHidden();
  void ShowCanvas(bool shown);
  Task OnItemSelect();
  Task StartDrawing();
  Task PlayNextStroke();
  void OnStrokeFinish();
  Task ShowFinishQuestion();
  /// A hand on the yes button and then on the no button, each said.
  Task PointAtAnswers(Ref<Object> yes, Ref<Object> no);
  Task NextStrokeTransition();
  Task RepeatStrokeTransition();
  Task AskShapeQuestion();
  Task OnTouchCorrectCardCR(std::string id);
  Task OnTouchIncorrectCardCR(std::string id);

  TaskHandle qCR;
  TaskHandle flow;
  TaskHandle wrongVoices;
  TaskHandle barAway;
  kit::Hand hand;
};

}  // namespace brinko::space_time
