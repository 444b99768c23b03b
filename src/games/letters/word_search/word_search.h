#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "challenges/templates/parts/word_bar.h"
#include "challenges/templates/selection/selection_card.h"
#include "challenges/templates/writing/letter_grid.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::word_search {

/// One letter of the grid, and whether the bar lies over it.
class Cell final : public Component {
 public:
  /// Empty until the grid is filled.
  Text letter;
  Ref<Label> text;
  bool hl = false;

  /// Shows it in capitals; words are compared by the letter as stored.
  void SetLetter(const Text& character);
  void SetHL(bool highlighted);
};

/// A level: how many words it hides, in a grid of that side, and the ways they may run.
struct WLevel {
  int wordCount = 1;
  bool noHorizontal = false;
  bool noVertical = false;
  bool noDiagonal = false;
  int gridSize = 0;
};

/// A word of the bank: its name's id, and the level it is for, 0 for all.
struct Word {
  std::string id;
  int level = 0;
};

/// One of the activities, which differ only in their data.
struct Variant {
  std::string slug;
  std::string card;
  std::vector<WLevel> levels;
  std::vector<Word> words;
};

std::span<const Variant> Variants();

/// A word written into a grid, and its cells, first letter first.
struct HiddenWord {
  std::string id;
  Text text;
  std::vector<int> cells;
};

/// Writes as many of a level's words into the grid as fit, taking them from the bank's cursor on
/// and passing over those of other levels, those that one already hidden contains or that contain
/// it, and those that find no room.
std::vector<HiddenWord> HideWords(const WLevel& level, int levelNumber,
                                  const std::vector<Word>& bank, int& cursor, LetterGrid& grid);

/// A word placed in the grid.
struct GWord {
  std::string id;
  Text text;
  std::vector<Ref<Cell>> cells;
  Color color;
  bool done = false;
};

/// Words hide in a square of letters, with their names on cards below it; the child drags a
/// finger across each, and its card turns into its picture.
class Challenge_LIN_KIN_Discover_Words_Start_Letter_1 final : public kit::TurnGame {
 public:
  static constexpr char STATIC_OPT[] = "STATIC_OPT";

  Ref<Object> page;
  std::vector<Ref<SelectionCard>> cards;
  std::vector<Ref<Cell>> cells;
  std::vector<GWord> gwords;
  WordBar bar;
  const Variant* variant = nullptr;

  /// The words that may join a grid of the level now played, in the bank's order from the cursor.
  std::vector<Word> Candidates() const;
  /// Places the level's words, as many as fit, in a new grid.
  void GenerateGrid();

  void GridMouseDown();
  void Update() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void Judge();
  Task WinCR(int found);

  std::vector<Word> words;
  int wordCounter = 0;
  int wordIndex = 0;
};

}  // namespace brinko::word_search
