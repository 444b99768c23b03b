#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Label;
namespace theme {
class View3D;
}
}  // namespace brinko

namespace brinko::build_words {

/// A word to build, at a level from 1, and its syllables in reading order. An entry is the text of
/// its piece, and after a "#" the name of its sound where that is another.
struct Word {
  int level = 0;
  std::string_view id;
  std::vector<std::string_view> syllables;
};

std::span<const Word> Words();
/// How many words of each level are built.
std::span<const int> WordsPerLevel();
Text GetSyllableText(std::string_view entry);
Text GetSyllableAudio(std::string_view entry);
/// The entries in an order that never reads as the word: shuffled, with the first and the last
/// swapped when the shuffle gave the word back.
std::vector<std::string_view> Shuffled(const std::vector<std::string_view>& entries);
std::vector<kit::WordRound> Rounds();

/// A word's 3D object over its syllables in a mixed order: the child drags each into its slot
/// below, first syllable first, and the word is said and plays once it is whole.
class Challenge_LIN_VIS_Build_Words_Syllables_1 final : public kit::WordGame {
 public:
  Ref<theme::View3D> objectView;
  /// Behind the thing while its finished word is celebrated.
  Ref<Object> modelHighlight;
  Ref<Object> model;
  Ref<kit::Dealer> pieces;
  Ref<kit::Dealer> slots;

  Word current;
  /// The slot that the next syllable must fill, from 0.
  int syllableIndex = 0;
  int optionIndex = 0;

  void SelectSyllable(const std::string& piece);
  void Validate(kit::Piece& piece, Object& slot);
  void OnMiss();
  void OnTouchExperience();
  bool IsFirstWord() const { return currentLevel == 0 && optionIndex == 0; }

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void Wrong(const Object* slot, const std::string& piece);
  Task CompleteSyllable(Ref<Object> slot);
  Task NextWordTransition();
  void SayInBanner(std::string_view id);
  Ref<Object> SlotAt(int index) const;

  kit::Deck<Word> words;
  int levelShown = -1;
};

}  // namespace brinko::build_words
