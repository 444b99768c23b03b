#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "platform/ui/image.h"

namespace brinko {
class Camera;
class SpaceGuide;
}  // namespace brinko

namespace brinko::MAT_VIS_Quantify_Compare_Form_1 {

/// A thing of the catalogue, and what it is like.
struct Obj {
  std::string objectId;
  std::string shapeId;
  std::string colorId;
  std::string useId;
  std::string sizeId;
  Color color;
};

/// A question: a thing, and which of its attributes the child must match.
struct GameInstance {
  std::string objectId;
  bool useShape = false;
  bool useColor = false;
  bool useUse = false;
  bool useSize = false;
};

struct LevelS {
  std::vector<GameInstance> instances;
  int numOptions = 0;
};

std::span<const Obj> Objects();
std::span<const LevelS> Levels();
const Obj& ObjOf(const std::string& objectId);
/// The things that differ from the question's in one of its attributes at least.
std::vector<const Obj*> Candidates(const GameInstance& question);
/// The instruction: "MAT_VIS_Quantify_Compare_Form_1_find" and the asked attributes, colour first.
std::string InstructionId(const GameInstance& question);
/// The side of the cube of places that holds `count` things, six sides of n by n.
int CubeSide(int count);

/// A placed thing, which grows in and shrinks away.
class ObjComponent final : public Component {
 public:
  bool right = false;
  std::string objectId;
  float apT = 0;
  int state = 1;
  /// Its size as it grows in or shrinks away, and the share of that which keeps it within the
  /// board where the view shows it.
  float grown = 0;
  float fit = 1;
  /// The box round what it draws at its full size, about its place.
  Bounds reach{Vec3(0), Vec3(0)};

  void Kill();
  void Update() override;
};

/// The child turns the view about a sphere of things and holds on the circle one that is like the
/// pictures of the panel, for two seconds.
class Challenge_MAT_VIS_Quantify_Compare_Form_1 final : public kit::TurnGame {
 public:
  Ref<Camera> cam;
  Ref<Object> world;
  /// Where the things may show: the board, below the panel of what to match.
  Ref<Object> area;
  Ref<Object> panel;
  Ref<Image> aim;
  std::vector<Ref<Object>> holders;
  std::vector<Ref<Image>> images;
  Ref<Object> markCheck;
  Ref<Object> markWrong;
  Ref<SpaceGuide> indicator;
  std::vector<Ref<ObjComponent>> addedObjects;
  GameInstance current;
  Ref<ObjComponent> focused;
  float thinkingTime = 0;
  bool busy = false;

  static constexpr int kRedundancy = 2;
  static constexpr int kFillerCount = 10;
  static constexpr float kDistance = 3;
  static constexpr float kRandomPull = 0.3f;
  static constexpr float kCircleAngle = 0.212f;
  static constexpr float kThinkTime = 2;

  /// The thing in the aiming circle, or none.
  Ref<ObjComponent> FindBubbleInFocus() const;
  void Update() override;
  void LateUpdate() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void AddObject(const Obj& obj, bool isRight);
  void KeepThingsWithinTheBoard();
  void ArrangeObjects();
  void RecordAnswer(bool correct);
  Task FinishGame();
  Task ErrorCR();

  std::vector<std::vector<GameInstance>> levelQuestions;
  int optionIndex = 0;
  bool levelIntro = true;
  Ref<Object> markTarget;
};

}  // namespace brinko::MAT_VIS_Quantify_Compare_Form_1
