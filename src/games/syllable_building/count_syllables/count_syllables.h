#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/kit/word_pieces/tile_row.h"
#include "games/syllable_building/counted_words.h"
#include "theme/view_3d.h"

namespace brinko::count_syllables {

struct Level {
  int wins = 0;
  /// Of the wrong numbers, as many as these are dealt beside the right one.
  int wrongCards = 0;
  /// Where the wrong numbers come from.
  int lowest = 1;
  int highest = 5;
  std::vector<std::string_view> words;
};

struct Variant {
  std::string_view slug;
  std::string_view card;
  std::vector<Level> levels;
  /// The hub of the phonological workbook's page that leads to it.
  std::string_view hub;
};

std::span<const Variant> Variants();
/// Each word of each level, among the numbers of its pool, of which its count is right.
std::vector<kit::WordRound> Rounds(const Variant& variant);

class Challenge_LIN_MAT_Count_Syllables;

/// A number card: the child touches the one that counts the word's syllables.
class Count_Syllables_Number final : public Component {
 public:
  int number = 0;
  bool isCorrect = true;
  Ref<Object> checkmark;
  Event<Count_Syllables_Number&> onTouch;

  void Set(int n, Color col, bool correct);
  void OnClick() { onTouch.Emit(*this); }
};

/// A word's 3D object above its letter tiles, and number cards: the child touches the number of
/// the word's syllables, and may touch the tiles to hear them.
class Challenge_LIN_MAT_Count_Syllables final : public kit::WordGame {
 public:
  Ref<kit::TileRow> row;
  Ref<SyllableController> syllables;
  Ref<theme::View3D> objectView;
  Ref<kit::Dealer> numbers;
  const Variant* variant = nullptr;
  /// Shown from the start of each round; else only after a wrong answer.
  bool visualHelpAtBeginning = true;

  const SylWord& CurrentWord() const { return words.Current(); }
  int Answer() const { return CurrentWord().GetSyllablesCount(); }

  void OnTouchNumber(Count_Syllables_Number& card);
  void AnimateSylAll(const Text& touched);
  /// A tap on the 3D object says the word.
  void OnTouchExperience();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void OptionGood(int numberOption);
  void OptionBad(int numberOption);

  syllable_building::CountedWords words;
  Ref<Object> obj3d;
};

}  // namespace brinko::count_syllables
