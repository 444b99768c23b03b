#pragma once

#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Label;
}

namespace brinko::read_words_cl {

/// A word with "cl", at a level counted from 1, and which of its syllables, from 0, is left blank.
struct Word {
  int level = 0;
  std::string_view id;
  int sylPosition = 0;
};

/// A word as a round shows it: its Spanish syllables and the one to complete.
struct Blank {
  explicit Blank(const Word& word);

  std::string id;
  Text word;
  std::vector<Text> syllables;
  /// The syllable that is missing. A word that has fewer syllables than its row says is left
  /// blank whole.
  Text correct;

  /// `fillAmount` of "cla" to "clu" that are not the missing one, and that one last.
  std::vector<Text> GetAnswers(int fillAmount) const;
  /// The word with a gap in place of the missing syllable.
  Text GetWord() const;
  Text GetWordComplete() const { return word; }
  bool IsCorrect(const Text& syllable) const { return syllable == correct; }
};

/// As many "_" as the syllable has letters, set apart by blanks that break no line.
Text PaddedGap(const Text& syllable);
std::span<const Word> Words();
/// Each word with every syllable that its board may offer.
std::vector<kit::WordRound> Rounds();

/// The child drags the syllable that a word is missing onto it.
class Challenge_LIN_VIS_Read_Words_CL_1 final : public kit::WordGame {
 public:
  Ref<Label> phraseText;
  Ref<kit::Dealer> pills;
  std::optional<Blank> currentWord;

  void PlaySyllable(const std::string& syllable);
  void Validate(kit::Piece& pill, Object& zone);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  /// Lays out the word and its pills.
  void DealWord(const Word& word);
  /// After a wrong answer: the next word of the level, while the one missed comes again later.
  Task DealAfresh();

  kit::Deck<Word> words;
  int colorIndex = 0;
};

}  // namespace brinko::read_words_cl
