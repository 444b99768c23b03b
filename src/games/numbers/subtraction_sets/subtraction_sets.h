#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "games/numbers/sets/sets_game.h"

namespace brinko::subtraction_sets {

using sets::NumberEquation;

/// What the objects of an activity are, which chooses its story.
enum class Kind { Fruits, Balls, Vehicles };

struct Variant {
  std::string slug;
  std::string cardCode;
  Kind kind = Kind::Fruits;
  /// Only questions whose two numbers both lie in this range are recorded.
  int countFrom = 0;
  int countTo = 0;
  std::vector<std::string> objects;
  std::vector<NumberEquation> equations;

  std::string Card() const { return "UAC_" + cardCode; }
  bool Records(const NumberEquation& equation) const;
};

std::span<const Variant> Variants();

/// A sentence as it is shown, and its clips as they are said, one after another.
struct Spoken {
  Text text;
  std::vector<std::string> clips;
};

/// The story of a question: what there was, what was damaged or lost, and the question.
Spoken Story(const Variant& variant, const NumberEquation& equation, std::string_view object);
/// Said while the damaged or lost objects are marked.
Spoken Question(const Variant& variant, const NumberEquation& equation, std::string_view object);
/// Said once the child has answered: how many fine ones are left.
Spoken Ending(const Variant& variant, const NumberEquation& equation, std::string_view object);

/// Options: what is left and four other numbers below the top of the activity's range.
std::vector<int> OptionsPool(const Variant& variant, int left);

/// One set, of which some are damaged or lost: the child drags onto it the card of how many are
/// left.
class Challenge_MAT_VIS_1_Subtraction_Sets final : public sets::SetsGame {
 public:
  const Variant& GetVariant() const { return *variant; }

  void OnDrop(kit::Piece& card, Object& zone);
  void OnMiss();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  /// Marks the first `second` objects as damaged or lost.
  void Mark();
  float Tell(const Spoken& spoken, float delay = 0);
  Task FinalPhase();

  const Variant* variant = nullptr;
  kit::Deck<NumberEquation> equations;
  bool oneTime = false;
  TaskHandle phase;
};

}  // namespace brinko::subtraction_sets
