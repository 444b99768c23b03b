#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "theme/view_3d.h"

namespace brinko {
class CanvasGroup;
class Label;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::sets {

/// One question of the sets games: two numbers and what is done with them.
struct NumberEquation {
  /// From 1.
  int level = 1;
  /// In a sum the two addends; in a subtraction what there was, and what was taken away.
  int first = 0;
  int second = 0;
  char operatorType = '+';
  bool canSwap = true;

  /// Exchanges the two numbers, when that is allowed.
  void Swap();
  int GetResponse() const { return operatorType == '+' ? first + second : first - second; }
};

/// Where the `index`th of `amount` objects of a set stands, around the first one. Up to twenty they
/// lie on two rings; a larger set stands in rows of ten, so that a child can count it by tens.
Vec3 SetPlace(int index, int amount, float jitter);

/// A set on the board: its objects in a 3D view, and below them the box of its number. The card is
/// the drop zone of the number card that says how many objects it holds, and is named by it.
class SetGroup final : public Component {
 public:
  Ref<Object> zone;
  Ref<theme::View3D> view;
  Ref<Label> number;
  /// Drawn from the set toward the box of the total, once both sets hold their numbers.
  Ref<Object> line;
  int value = 0;
  bool answered = false;
  /// Its objects, in the order laid out.
  std::vector<Ref<Object>> objects;

  /// Empties the set, and waits for `value`.
  void Set(int value);
  /// Lays out `amount` objects of a word.
  void Fill(std::string_view wordId, int amount, const VFS& vfs, bool normalizeId);
  /// The number is in its box, and no other card is taken.
  void ShowAnswer();
  /// Points the line from the set's lower edge toward `target`, four fifths of the way.
  void ShowLine(const Object& target);
  /// Frames the set's place as for a set of `largest` objects, so that sets side by side show
  /// their objects at one size.
  void Frame(int largest = 0);
  void Clear();
};

/// What the sum and the subtraction of sets share: the sets, the number cards, the total shown at
/// the end, and counting a set aloud when it is touched.
class SetsGame : public kit::TurnGame {
 public:
  std::vector<Ref<SetGroup>> groups;
  Ref<kit::Dealer> cards;
  /// The total, shown as one set at the end of a question.
  Ref<CanvasGroup> finalPanel;
  Ref<SetGroup> finalSet;
  Ref<UIParticleSystemFX> sparkle;
  NumberEquation current;
  /// Which objects the question shows.
  std::string objectId;
  /// The number on the card that was pressed last.
  int numCard = 0;
  /// A count is being said.
  bool animating = false;

  /// A touch on a set: counts its objects aloud, one by one.
  void OnTouchedGroup(int gid);
  /// A card says its number when pressed.
  void OnPressCard(const std::string& name);

 protected:
  void ClearGame() override;
  /// Deals a card for each number.
  void DealCards(const std::vector<int>& numbers);
  /// Shows the total as one set of objects, with sparkles, and says it.
  Task ShowTotal(int total, bool normalizeId);
  /// The teacher saying a number.
  static kit::Clip NumberClip(int number);
  /// The objects of the question go round the game's list, one question after another.
  void NextObject(std::span<const std::string> objects);

 private:
  Task CountAloud(Ref<SetGroup> group);

  int objectIndex = -1;
  TaskHandle counting;
};

/// Options to offer: the numbers of a range other than the answers, shuffled, as many as fit beside
/// them, then the answers, all shuffled again.
std::vector<int> OptionsPool(int from, int to, const std::vector<int>& answers, int amount);

/// The row of sets, the total's panel and the number cards, on a game's board.
void BuildSetsParts(const kit::Board& board, SetsGame& game, int setCount);

}  // namespace brinko::sets
