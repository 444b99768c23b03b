#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "games/social/emotions.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class Image;
class Label;
class ObjectTemplate;
class Slider;
}  // namespace brinko

namespace brinko::kit {
class ClawMachine;
class ClawPrize;
}  // namespace brinko::kit

namespace brinko::social {
class UIStarParticlesGenerator;
}  // namespace brinko::social

namespace brinko::emotion_machine {

using social::FaceExpression;

enum class EmotionType { POSITIVE, NEGATIVE };

/// A figure of the machine: its shape and face, and whether its emotion is a good one.
struct EmotionShape {
  std::string_view name;
  EmotionType emotionType;
  FaceExpression expression;
};
std::span<const EmotionShape> PositiveShapes();
std::span<const EmotionShape> NegativeShapes();
/// The shape of a figure named "STAR_HAPPY_4", or none.
const EmotionShape* ShapeOf(std::string_view figure);
/// The card that an answer on an emotion counts on.
std::string_view CardOf(FaceExpression expression);

/// The figures that a throw of `quantity` drops, alternately good and bad: each kind's shapes
/// are shuffled, and dealt over and over, from the state that `cursors` keeps between throws.
struct ThrowCursors {
  std::vector<const EmotionShape*> positive;
  std::vector<const EmotionShape*> negative;
  size_t nextPositive = 0;
  size_t nextNegative = 0;
};
std::vector<const EmotionShape*> ThrowShapes(int quantity, ThrowCursors& cursors);

/// Brings the steering slider back to the middle when it is let go.
class SliderReturn final : public Component, public PointerUpHandler {
 public:
  Ref<Slider> slider;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Task Return();
  TaskHandle returning;
};

class Challenge_INTRA_VIS_Emotion_Machine_1;

/// Keeps its object where the figures' eyes look as the claw moves: on the way from the claw to the
/// camera, so that a figure, looking at it, looks at the claw as the child sees it, and its pupils
/// stay on the front of its eyes.
class ClawGaze final : public Component {
 public:
  /// How far along that way, from the claw.
  static constexpr float kShare = 0.15f;
  Ref<Object> claw;
  Ref<Object> camera;

  void LateUpdate() override;
};

/// Tells the game, as the red button is pressed, which figure the claw's line is on.
class GrabAim final : public Component, public PointerDownHandler {
 public:
  Ref<Challenge_INTRA_VIS_Emotion_Machine_1> game;

  void OnPointerDown(const PointerEvent& event) override;
};

/// The child steers a claw over a pile of emotions and takes out one of the kind that is asked
/// for, good or bad, to put it in that kind's box, while more fall in each time the clock runs
/// out; a pile above the mark ends the round, and a new one begins.
class Challenge_INTRA_VIS_Emotion_Machine_1 final : public kit::TurnGame {
 public:
  static constexpr int kInitialEmotions = 12;
  static constexpr int kEmotionsOnTimerOut = 2;
  static constexpr float kInitialCooldown = 30;
  /// How high the pile may stand, in the machine's space.
  static constexpr float kLimit = 2.6f;

  Ref<kit::ClawMachine> robot;
  Ref<Slider> slider;
  Ref<Object> actionButton;
  Ref<Object> controls;
  Ref<Image> timerImage;
  Ref<Object> playButtonScreen;
  Ref<Object> playButton;
  Ref<Label> playButtonText;
  Ref<social::UIStarParticlesGenerator> confetti;
  /// What the figures' eyes follow while the claw is out for one, and the camera, at which they
  /// look once it lets a figure go.
  Ref<Object> gaze;
  Ref<Object> camera;

  EmotionType asked = EmotionType::POSITIVE;
  bool gameRunning = false;
  float cooldown = kInitialCooldown;
  int timesPlayed = 0;
  /// Figures thrown so far in this round.
  int thrown = 0;
  /// The figure that the claw's line was on as the red button was pressed: the one it goes for.
  Ref<kit::ClawPrize> aimedAtPress;

  bool IsPlayScreenShown() const;
  /// The figure that the kind asked for was taken from: one of the three highest.
  const kit::ClawPrize* Highest() const;

  void StartMiniGame();
  void SliderChanged(float value);
  void GetToyButtonPressed();
  void CorrectAnswer(const std::string& id, const std::string& group);
  void WrongAnswer(const std::string& id, const std::string& group);
  /// Turns the eyes of every figure in the machine to `target`.
  void SetEmotionsView(const Ref<Object>& target);

 private:
  void Prepare() override;
  Task Ask() override;
  void ClearGame() override {}
  Task OnLevelWon() override;
  void Update() override;

  void ThrowEmotions(int quantity);
  void ShowPlayMiniGameButton();
  bool EvaluateGameLimit();
  void AskForKind();
  void ResetCooldown() { cooldown = kInitialCooldown; }
  std::string GroupOf(EmotionType type) const;
  static float DropPoint();
  Asset<ObjectTemplate> ModelOf(const EmotionShape& shape);

  ThrowCursors cursors;
  std::map<std::string, Asset<ObjectTemplate>> models;
  bool playPressed = false;
};

}  // namespace brinko::emotion_machine
