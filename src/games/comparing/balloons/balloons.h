#pragma once

#include <optional>
#include <string>
#include <vector>

#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "platform/ui/label.h"

namespace brinko::theme {
class View3D;
}
namespace brinko {
class Companion_Tovi;
}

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
/// The size of a balloon's model of that shape against its place.
float ModelScale(const std::string& type);

/// A balloon that drifts in the box and bounces off its sides.
class Balloon final : public Component {
 public:
  std::string type;
  BalloonColor color;
  bool correct = false;
  bool touch = false;
  Vec2 velocity{0};
  /// The middle of its place, and how far it drifts from it.
  float home = 0;
  Vec2 half{0};
  float phase = 0;
  Vec3 originalScale{1};
  /// Its 3D balloon, on the stage of the box's view, and how the box's space maps onto the stage.
  Ref<Object> model;
  float stageScale = 1;
  float modelScale = 1;

  void OnTouch();
  void Update() override;

 private:
  float bounce = 0;
};

/// The child touches the balloons that the companion asks for: of a colour, of a colour twice, of
/// a shape twice, and of a colour and a shape together.
class Challenge_MAT_VIS_1_Balloons final : public kit::TurnGame {
 public:
  Ref<Object> box;
  /// Films the 3D balloons, over the box.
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

  Task TouchBalloon(bool isCorrect, BalloonColor color, std::string type);
  Task Instruction();
  /// A balloon of that shape and colour on the view's stage.
  Ref<Object> AddModel(const std::string& type, Color color);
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
};

}  // namespace brinko::balloons
