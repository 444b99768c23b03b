#pragma once

#include <array>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "games/social/emotions.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::kit {
class Dealer;
class Piece;
}  // namespace brinko::kit

namespace brinko::emotion_face {

using social::FaceExpression;

/// The faces to build, in order: every emotion once, then three different ones, of which the
/// first is not the sixth again.
std::vector<FaceExpression> PlanFaces();

/// The drag buttons of one face: the two halves of the asked emotion, named for the half of the
/// empty face that each fits, and upper or lower halves of other emotions, named for their
/// emotion, which fit neither.
struct HalfButton {
  std::string name;
  std::string picture;
};
std::vector<HalfButton> ButtonsFor(FaceExpression asked, int buttons);

/// The child builds the face of the emotion that is asked, dragging its upper and its lower half
/// from a row of half faces onto an empty face; the face then comes alive. Eight faces, with 3,
/// then 4, then 6 halves to choose from.
class Challenge_INTRA_VIS_1_Creation_Emotions final : public kit::TurnGame {
 public:
  static constexpr int kFaces = 8;
  static constexpr std::array kButtonsByLevel = {3, 4, 6};
  static constexpr int kFacesByStage = 3;

  /// The two halves of the empty face, the targets, named "FaceTop" and "FaceBottom"; `face`
  /// holds both and what is placed on them.
  Ref<Object> face;
  Ref<Object> faceTop;
  Ref<Object> faceBottom;
  Ref<Object> separator;
  Ref<Object> cloud;
  Ref<Label> cloudText;
  Ref<Object> checkmark;
  Ref<Object> nextButton;
  /// The buttons of each stage.
  std::array<Ref<kit::Dealer>, 3> buttonGroups;

  FaceExpression currentOption = FaceExpression::HAPPY;
  /// From 0: which group of buttons the face is built from.
  int stage = 0;
  /// The halves placed on the current face.
  std::vector<Ref<Object>> currentFaceParts;

  const kit::Dealer& Buttons() const { return *buttonGroups[stage]; }
  bool IsWaitingForNext() const;

  void OnDrop(kit::Piece& button, Object& target);
  void OnNext();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void CleanFaceCreator();
  void PlaceHalf(Object& button, Object& target);
  Task CompleteFace();
  Task Animate(FaceExpression emotion);

  std::vector<FaceExpression> optionsToPlay;
  int indexOpt = 0;
  int currentLevelRepeats = 0;
  bool introSaid = false;
  TaskHandle completing;
};

}  // namespace brinko::emotion_face
