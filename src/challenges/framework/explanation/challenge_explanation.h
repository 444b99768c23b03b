#pragma once

#include <string>
#include <vector>

#include "challenges/framework/companion/companion_in_canvas.h"
#include "platform/render/sprite.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {

class ChallengeController;

/// Runs the scene that comes before an activity with a tutorial: the companion says the
/// instruction while three pictures show its steps, and then the activity's own scene is loaded.
class ChallengeExplanation final : public Component, public ReadyAhead {
 public:
  static constexpr int NUM_STEPS = 3;
  static constexpr float TIME_FADE = 0.3f;

  /// Fades the picture together with its word.
  Ref<CanvasGroup> step;
  Ref<Image> imageStep;
  Ref<Label> textBalloon;
  Ref<Label> textXylo;
  /// One for each step.
  std::vector<Ref<Image>> stepMarks;
  Ref<Companion_In_Canvas> companion;

  /// Goes on to the activity at once.
  void FinishExplanation();
  /// The greeting, for the activities that have one, and the instruction; what is missing is left
  /// out.
  static std::vector<Asset<AudioClip>> LinesToSay(const ChallengeController& controller);

  void Start() override;
  /// Shows the first step, and holds the others' pictures, which are sent with it.
  void MakeReady() override;

 private:
  Task SayLines(std::vector<Asset<AudioClip>> lines);
  Task ShowSteps(float interval);
  void SetStep(int index);

  bool finish = false;
  /// Sent with the first step, and held until they show.
  std::vector<Asset<Sprite>> laterSteps;
};

/// The scene "Challenge_Explanation".
void RegisterExplanationScene();

}  // namespace brinko
