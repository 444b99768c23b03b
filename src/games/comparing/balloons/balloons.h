#pragma once

#include <optional>
#include <string>
#include <vector>

#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "platform/physics/handlers.h"

namespace brinko::theme {
class View3D;
}
namespace brinko {
class Companion_Tovi;
class Label;
class Rigidbody;
}  // namespace brinko

namespace brinko::balloons {

struct BalloonColor {
  /// Names its clip and is the recorded answer.
  std::string originalName;
  /// Names its words.
  std::string slugColor;
  Color color;
};

/// The six colours, with the partner books' own purple; and blue, red and yellow alone.
std::vector<BalloonColor> GetColors(bool tqMode);
std::vector<BalloonColor> GetColorsBlueRedOnly(bool tqMode);

/// What a balloon of a turn is before it gets its colour.
struct PlannedBalloon {
  std::string type;
  bool correct = false;
  /// It wears the asked colour; otherwise a filler colour.
  bool askedColor = false;
};

/// The balloons of a turn of a level (from 1), in placing order: which are special, and their
/// shapes. The last one is never special.
std::vector<PlannedBalloon> PlanTurn(int level, int count, const std::string& typeCorrect,
                                     const std::string& otherOne, const std::string& otherTwo);
/// The balloons in each of the two rows: 3 and 2 for five, 4 and 3 for seven, either way up.
std::pair<int, int> Rows(int count);
int BalloonsFor(int level);

/// The width of the box, in the stage's units; the view is framed on it.
inline constexpr float kBoxWidth = 20;
/// The scale of the balloons of a level in a box of that width, the longest row holding `higher`.
float BalloonScale(int level, float boxWidth, int higher);
/// How far each row stands below and before, or above and behind, the middle of the box.
float RowOffset(int level, float boxWidth);
/// The size of a balloon's model of that shape against the balloon's own scale.
float ModelScale(const std::string& type);

/// Builds the holder "Balloons" under the stage, with its six invisible walls that the balloons
/// bounce off: `width` wide, `height` high and as deep. The front one lets touches through.
Object& AddBalloonsBox(Object& stage, float width, float height);

class Challenge_MAT_VIS_1_Balloons;

/// A balloon that floats in the box, pushed sideways, bouncing off the walls and the others.
class Balloon final : public Component, public PressHandler {
 public:
  std::string type;
  BalloonColor color;
  /// What a touch on it says, found as it is dealt: its colour's name, and its shape's, where it
  /// has a shape.
  kit::Clip colorVoice;
  kit::Clip shapeVoice;
  bool correct = false;
  /// A right balloon already answered.
  bool touch = false;
  Ref<Rigidbody> body;
  /// The game that hears its touches.
  Ref<Challenge_MAT_VIS_1_Balloons> game;

  void Start() override;
  void Update() override;
  void OnPress() override;

 private:
  /// The grow and shrink of a touched right balloon.
  bool clicked = false;
  bool inTop = false;
  float lifetime = 1;
  Vec3 originalScale{1};
};

/// The child touches the balloons that the companion asks for: of a colour, of a colour twice, of
/// a shape twice, and of a colour and a shape together.
class Challenge_MAT_VIS_1_Balloons final : public kit::TurnGame {
 public:
  Ref<Object> box;
  /// Films the walled box and its balloons, and passes touches on to them.
  Ref<theme::View3D> view;
  Ref<Label> bubbleText;
  Ref<Companion_Tovi> companion;
  std::vector<Ref<Balloon>> balloons;

  BalloonColor colorCorrect;
  std::string typeCorrect;
  int numLevel = 1;
  bool disableTouch = false;
  bool playingInstruction = false;
  bool touchBalloon = false;
  /// Right balloons touched in a turn of levels 2 and 3.
  int optionTouch = 0;
  bool played = false;
  int timesIncorrect = 0;

  /// Whether a balloon takes a touch now.
  bool TakesTouches() const { return IsAsking() && !disableTouch && !playingInstruction; }
  void BalloonOptionTouched(Balloon& balloon);
  /// A name or an instruction is being said on the voice.
  bool Speaking() const;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Task TouchBalloon(bool isCorrect, kit::Clip colorVoice, kit::Clip shapeVoice, std::string type);
  Task Instruction();
  /// A balloon of that shape and colour in the box, with its body and collider.
  Balloon& AddBalloon(Object& holder, const std::string& type, Color color, float scale);
  /// Plays a clip on the voice, and gives how long it lasts: none for a missing one.
  float Voice(const kit::Clip& clip);
  kit::Clip ColorClip(const BalloonColor& color) const;
  kit::Clip ShapeClip(const std::string& type) const;
  Text Word(const std::string& key) const;
  void Record(bool correct);

  std::vector<int> levelNumbers;
  std::vector<BalloonColor> balloonsColors;
  std::vector<BalloonColor> balloonsColorsToFill;
  std::string lastType;
  bool onlyBlueRed = false;
  TaskHandle instruction;
  /// What the turn's instruction says of what it asks for, found as the turn is dealt.
  kit::Clip colorName;
  kit::Clip shapeName;
  kit::Clip andName;
};

}  // namespace brinko::balloons
