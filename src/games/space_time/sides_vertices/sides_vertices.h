#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/hand.h"
#include "challenges/kit/turn_game.h"

namespace brinko {
class Label;
}

namespace brinko::kit {
class Dealer;
class Piece;
}  // namespace brinko::kit

namespace brinko::space_time {

class DynamicGeometricShapeChallenge;
class MvsvfDragNDrop;

/// A figure asked for, and in the last level the figures offered beside it.
struct QuestionData {
  std::vector<std::string> Wrong;
  std::string Correct;
  bool Picked = false;

  /// The wrong ones and the right one, shuffled.
  std::vector<std::string> GetOptions() const;
};

std::span<const QuestionData> BankOf(int level);

/// The child completes plane figures: the sides of a figure that shows only its corners, then the
/// corners of one that shows its sides, and last drags the figure that a sentence describes.
class Challenge_MAT_VIS_Sides_Vertices_Figures final : public kit::TurnGame {
 public:
  std::vector<Ref<Object>> levelGroups;
  Ref<DynamicGeometricShapeChallenge> ShapeChallenge;
  Ref<kit::Dealer> SidesDragZone;
  Ref<kit::Dealer> VerticesDragZone;
  Ref<kit::Dealer> ShapesDragZone;
  Ref<Object> DropZone;
  Ref<Label> DropZoneText;

  QuestionData _currentQuestion;
  int _tries = 0;

  /// A side or corner piece was let go.
  void OnShapeDropped(MvsvfDragNDrop& dragNDrop);
  /// A figure picture was let go on a target.
  void CheckCorrect(kit::Piece& picture, Object& target);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  void GenerateLevel1();
  void GenerateLevel2();
  void GenerateLevel3();
  void OnCorrect(const std::string& id);
  void OnWrong(const std::string& id);
  Task Counted(int count, bool complete);
  Task Resume(float seconds);
  void ShowQuestionAnswer();
  void RegisterAC(const std::string& id, bool correct);

  std::vector<QuestionData> banks[3];
  /// Where the question asked stands in its level's bank.
  int _currentIndex = 0;
  bool _handHint = true;
  TaskHandle pending;
  kit::Hand hand;
};

}  // namespace brinko::space_time
