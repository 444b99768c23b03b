#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/hand.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"

namespace brinko::compare_quantities {

/// How many go into the red box and how many into the blue one.
using Sharing = std::pair<int, int>;

/// One question: two sets to compare, two sets against an example, or a shelf to share out.
struct QuantityQuestion {
  /// From 1.
  int level = 1;
  /// What is asked, as "greater" or "less_red".
  std::string question;
  /// What the stickers show: "ball", "teddy", "airplane", "car" or "rocket".
  std::string objType;
  /// On the example shelf, or on the shelf to share out; 0 when there is none.
  int startQuantity = 0;
  /// The two cards' quantities, the right one first until they are shuffled.
  std::vector<int> alternatives;
  std::string card;
  /// The right card's quantity; 0 when the objects are shared out.
  int correct = 0;
  /// The sharings that answer it, by growing red count, none twice.
  std::vector<Sharing> correctAnswers;
  bool picked = false;

  bool SharesOut() const { return !correctAnswers.empty(); }
  /// What an answer is recorded under.
  std::string QuestionId() const { return question + "_" + objType; }
  /// The instruction's text and clip.
  std::string TextId() const { return "mvqcq1_" + QuestionId(); }
  /// A card's name.
  std::string OptionName(int quantity) const;
  std::string GetCorrectAnswer() const { return OptionName(correct); }
  /// The first accepted sharing that puts at least as many in the red box as `actual`, or else
  /// the first one: it equals `actual` exactly when `actual` is an answer.
  Sharing GetCorrectAnswer(Sharing actual) const;
  bool Accepts(Sharing actual) const { return GetCorrectAnswer(actual) == actual; }
};

/// The question bank, in the order made.
std::span<const QuantityQuestion> Questions();
/// The number said for a card's name, as "companion_number_8" for "ball_8".
std::string GetAudioID(const std::string& answerId, const std::string& objType);
/// Which box a hint points to, to bring `current` towards `answer`: 1 for the blue one, which
/// comes first, 0 for the red one, or none when neither lacks anything.
std::optional<int> GetHint(Sharing answer, Sharing current);

/// The child compares sets of stickers: touches the card with more or fewer, against the other or
/// against an example shelf, then shares a shelf out between a red and a blue box.
class Challenge_MAT_VIS_Quantify_Compare_Quantities_1 final : public kit::TurnGame {
 public:
  /// One object group for each level; only the current one shows.
  std::vector<Ref<Object>> levelGroups;
  /// The card rows of the first two levels.
  std::vector<Ref<kit::Dealer>> choices;
  Ref<Object> exampleShelf;
  Ref<kit::Dealer> exampleItems;
  Ref<Object> mainShelf;
  Ref<kit::Dealer> shelfItems;
  /// The boxes, and the containers and counts inside them.
  Ref<Object> red;
  Ref<Object> blue;
  Ref<Object> redContainer;
  Ref<Object> blueContainer;
  Ref<Label> redCount;
  Ref<Label> blueCount;
  /// Where a hand hint points.
  Ref<Object> hintTransform;

  QuantityQuestion current;
  /// Tries left before the question shows its hint.
  int tries = 2;

  /// The card touched in the first two levels.
  void CheckAnswer(Ref<Object> option);
  /// A shelf object let go on a box.
  void DropObject(kit::Piece& piece, Object& box);
  /// What the boxes hold now.
  Sharing Shared() const;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  void GenerateCards(Ref<kit::Dealer> row, float tilt, bool numbersShown);
  void GenerateShelf();
  void FillStickers(Object& container, int amount, float tilt);
  void OnCorrect(const std::string& id, std::vector<kit::Clip> clips);
  void OnWrong(const std::string& id, std::vector<kit::Clip> clips);
  Task RestartQuestion(float delay);
  void ShowQuestionHint();
  Ref<kit::Dealer> Row() const { return choices[currentLevel]; }
  Asset<Sprite> Sticker() const;

  std::vector<QuantityQuestion> questions;
  int currentIndex = 0;
  bool handHint = true;
  kit::Hand hand;
  TaskHandle restart;
};

}  // namespace brinko::compare_quantities
