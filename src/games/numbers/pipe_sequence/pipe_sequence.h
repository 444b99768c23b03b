#pragma once

#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/audio/audio_source.h"
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko::pipe_sequence {

/// One place of the pipe's path: a column from 1, a row from 0 downwards (negative), and the
/// heading the path arrives with: 1 rightwards, -1 leftwards, 0 downwards.
struct PathStep {
  int x = 0;
  int y = 0;
  int direction = 0;
};

/// The path of `totalHoles` + 1 holes, the start and the goal included, snaking through columns 1
/// to `maxColumns`; it ends early on reaching the last of `maxRows` rows.
std::vector<PathStep> WalkPath(int totalHoles, int maxColumns = 3, int maxRows = 4);

/// One round's shape, by phase.
struct Phase {
  int totalHoles;
  int holesToFill;
  int numberOptions;
};
const Phase& PhaseAt(int phase);

/// The closed numbers, and distractors from 1 to 8 until there are `numberOptions`, shuffled.
std::vector<int> MakeOptions(const std::vector<int>& closed, int numberOptions);

/// One hole of the path. The start and the goal are no holes: they take no number.
struct Hole {
  int number = 0;
  bool isAHole = true;
  bool open = true;
  Ref<Object> object;
  Ref<Object> zone;
  Ref<Image> disc;
  Ref<Label> label;
  /// The segment towards the next hole; absent on the goal.
  Ref<Image> pipe;
};

/// The child mends a water pipe by dragging the missing numbers of its path into their holes.
class Challenge_MAT_VIS_1_Sequence final : public kit::TurnGame {
 public:
  Ref<Object> gameArea;
  Ref<kit::Dealer> options;
  Ref<Object> showerIntro;
  Ref<Object> showerRound;
  Ref<Object> nextButton;
  std::vector<Hole> holes;

  /// Whether the water has reached the goal, and the shower screen waits for Next.
  bool IsShowering() const { return showerRound->IsActiveSelf(); }
  /// The hole of that number, or null.
  const Hole* HoleOf(int number) const;

  void DropOption(kit::Piece& option, Object& zone);
  void TouchHole(int number);
  void TouchOption(const std::string& name);
  void OnNextButton();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void BuildHole(int number, Vec2 at);
  void NotAHole(Hole& hole, std::string_view icon);
  void BuildPipe(Hole& hole, Vec2 from, Vec2 to);
  void Close(Hole& hole);
  void Complete(Hole& hole, Color color);
  void OptionGood(int number);
  void OptionBad(int number);
  /// Opens the valves up to the first closed hole; gives whether the water reaches the goal.
  bool CheckWaterFlow();
  Task AnimateWater(float seconds);
  Task LevelCompleteSequence();
  void PlayNumberSound(int number);

  bool firstGame = true;
  Ref<Object> pipes;
  TaskHandle water;
  Ref<AudioSource> waterLoop;
  Ref<AudioSource> bathWater;
};

}  // namespace brinko::pipe_sequence
