#pragma once

#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "games/numbers/how_many_animals/animals_in_matrix.h"

namespace brinko::how_many_animals {

/// The numbers a level asks, both ends included, and its grid of cards.
struct AnimalLevel {
  int first;
  int last;
  int rows;
  int columns;
};
/// By the mode of the app, the icon the activity was opened by and the partner book.
std::vector<AnimalLevel> LevelsFor(bool normalMode, std::string_view activityImage, TQMODE book);

/// The target and as many other numbers of the range as there are more cards, in random order.
/// The target is on one card; another number repeats only once all of the range are there.
std::vector<int> CardNumbers(int target, int first, int last, int cards);

/// The child counts the animals over the cards and touches the card of their number.
class Challenge_MAT_NAT_1_Animals final : public kit::TurnGame {
 public:
  Ref<Challenge_MAT_NAT_1_Animals_In_Matrix> animals;
  Ref<kit::Dealer> cards;
  int numberCorrect = 0;
  std::vector<AnimalLevel> table;

  void TouchCard(Ref<Object> card);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Task Right(Ref<Object> card);
  Task Wrong(Ref<Object> card);

  std::vector<int> numbers;
  int nextNumber = 0;
  int numbersLevel = -1;
  int timesIncorrect = 0;
  bool newLevel = true;
};

}  // namespace brinko::how_many_animals
