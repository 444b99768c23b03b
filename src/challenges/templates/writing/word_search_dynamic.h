#pragma once

#include "challenges/templates/parts/static_grid_layout.h"
#include "challenges/templates/parts/word_bar.h"
#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"
#include "challenges/templates/selection/selection_card.h"
#include "challenges/templates/writing/letter_grid.h"

namespace brinko {

/// The child drags a bar over the words that are hidden in a grid of letters. The left of a pair is
/// the word, and its right the hint on its card: a picture, or else a text.
class WordSearchDynamic final : public ChallengeDynamic {
 public:
  struct GWord {
    PairData pair;
    std::vector<Ref<Label>> cells;
    Color color;
    bool done = false;
  };

  Banks<PairData> banks;
  std::vector<LetterGrid::Direction> directions{
      LetterGrid::Direction::Across, LetterGrid::Direction::Down, LetterGrid::Direction::Diagonal};
  /// Every answer counts on this.
  OptionData optionData{.optionId = "STATIC_OPT"};
  Text fillingLetters = "abcdefghijklmnoqrstuvwxyz";
  /// The cards show their hints from the start; otherwise each shows a word once it is found.
  bool preAddCards = true;
  std::vector<GWord> gwords;

  void Build(int wordCount, int gridSize);
  int GetTotalOptions() override { return Count(cards); }
  void Init() override;
  void Update() override;

 private:
  void GenerateGrid();
  std::optional<PairData> DrawWord() const;
  void FillCard(int card, const ElementData& element, Color color);
  void GridMouseDown();
  void Release();
  Task WinCR(int word);

  Ref<StaticGridLayout> layout;
  std::vector<Ref<Label>> cells;
  std::vector<Ref<SelectionCard>> cards;
  WordBar bar;
  int wordIndex = 0;
};

}  // namespace brinko
