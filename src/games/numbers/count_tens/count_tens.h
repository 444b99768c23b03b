#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace brinko {
class Companion_Tovi;
class Label;
}  // namespace brinko

namespace brinko::count_tens {

/// One question: the number of objects, the two wrong numbers offered beside it, and the object
/// that fills the bags.
struct QuestionData {
  /// From 1.
  int level = 1;
  int correct = 0;
  std::vector<int> wrong;
  std::string object;

  /// The wrong numbers and the right one, shuffled.
  std::vector<int> GetOptions() const;
  /// "mvct10_question_20_orange".
  std::string QuestionKey() const;
};

/// The six questions of each level, the first two levels with objects drawn at random.
std::vector<QuestionData> Questions();

/// The activity text of a number of tens, as "mvct10_2_ten".
std::string TensKey(int number);

/// Bags of ten: the child touches the number they make, fills a tray with them up to a number, and
/// says how many tens a picture holds.
class Challenge_MAT_VIS_Count_Tens_10 final : public kit::TurnGame {
 public:
  /// One panel for each level.
  std::vector<Ref<CanvasGroup>> panels;
  /// The bags shown on the first and the third level.
  std::vector<Ref<kit::Dealer>> bagAreas;
  /// The number cards of the first level and the tens cards of the third, named by their number.
  std::vector<Ref<kit::Dealer>> options;
  Ref<Label> question;
  /// Beside the question of the last level.
  Ref<Companion_Tovi> companion;
  Ref<kit::Dealer> tray;
  Ref<kit::Dealer> supply;
  Ref<Object> target;
  Ref<Label> targetText;
  Ref<Object> verifyButton;
  QuestionData current;
  /// Wrong answers left before the hand shows the answer.
  int tries = 2;

  int BagsIn(const kit::Dealer& dealer) const;

  void CheckCorrect(Ref<Object> option);
  void DropBag(kit::Piece& bag, Object& zone);
  void VerifyCorrect();
  void SayTen(const std::string& name);
  void SayQuestion();
  void SayTarget();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;
  void PlayDrop();
  Object& DealBag(kit::Dealer& into);
  void MoveBag(kit::Piece& bag, kit::Dealer& into);
  void RefillSupply();
  void OnCorrect(kit::Clip clip, const std::vector<Ref<Image>>& images);
  void OnWrong(kit::Clip clip, const std::vector<Ref<Image>>& images);
  void ShowQuestionAnswer();
  void ShowHint(Ref<Object> from, Ref<Object> to);
  void HideHint();

  kit::Deck<QuestionData> questions;
  Ref<Object> hand;
  /// The first question of a level shows where to touch.
  bool levelHint = true;
};

}  // namespace brinko::count_tens
