#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/answer_cards.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko::element_group {

/// Where the consonant group stands in a right card's Spanish name.
enum class SearchMode { Starts, Contains };

/// A round of a level: the cards whose names lack the group, and the words of which one is drawn
/// to be the right card, at the start or at the end of the board.
struct GroupRound {
  int level = 0;
  int round = 0;
  std::string_view group;
  SearchMode mode = SearchMode::Starts;
  std::vector<std::string_view> fixed;
  std::vector<std::string_view> drawn;
  bool drawnFirst = false;
};

struct Variant {
  std::string_view slug;
  /// The last character of the cards' ids.
  std::string_view number;
  std::vector<std::string_view> instructions;
  std::span<const GroupRound> rounds;

  CardRows Cards() const;
};

std::span<const Variant> Variants();
/// Whether the word's Spanish name has the group where the round asks for it.
bool IsRight(std::string_view id, std::string_view group, SearchMode mode);
/// The name in lower case, with each of the group's occurrences coloured.
Text Marked(std::string_view id, std::string_view group);
std::vector<kit::WordRound> Rounds(const Variant& variant);

/// Picture cards are shown and named one after another; the child touches the one whose name
/// begins with, or holds, a consonant group, which is then written with the group coloured.
class Challenge_LIN_VIS_Select_Element_Group_1 final : public kit::WordGame, public CardOwner {
 public:
  Ref<kit::AnswerCards> cards;
  Ref<Object> label;
  const Variant* variant = nullptr;
  const GroupRound* current = nullptr;
  /// The right card's word.
  std::string correctOption;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  UniqueCard Card() const;

  int round = 1;
};

}  // namespace brinko::element_group
