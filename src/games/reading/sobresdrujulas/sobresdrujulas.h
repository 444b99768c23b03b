#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/word_game/underline.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class InputField;
class Label;
}  // namespace brinko

namespace brinko::sobresdrujulas {

/// A sobresdrújula, at a level counted from 1: shown spelt right or, where `correct` is false,
/// without its accent; on the third level, within a phrase of word keys, one of which is its own.
struct SobreWord {
  int level = 0;
  std::string_view id;
  bool correct = true;
  std::vector<std::string_view> phrase;

  /// The key of what is shown: a misspelt word is "bad_" and its id.
  std::string ShownId() const;
  /// The word with its accented syllable in green.
  Text Explained() const;
  /// The phrase, the word's place in it holding what has been typed and a "_" for each letter still
  /// to come.
  Text Completing(const Text& typed) const;
  /// The phrase with the word explained.
  Text PhraseExplained() const;
};

std::span<const SobreWord> Words();
std::vector<kit::WordRound> Rounds();

/// The child tells whether a sobresdrújula is well written, underlines its accented syllable, and
/// writes it, accent and all, into a phrase.
class Challenge_LIN_VIS_Identify_Sobresdrujulas_Words final : public kit::WordGame {
 public:
  std::array<Ref<Object>, 3> stages;
  Ref<Label> wordText;
  Ref<kit::Dealer> syllables;
  Ref<Label> phraseText;
  Ref<InputField> input;
  Ref<Object> soundButton;
  SobreWord current;

  /// From the two buttons of the first level: whether the child says it is well written.
  void ValidateGood();
  void ValidateBad();
  void OnUnderlined(kit::Underline& syllable);
  void CheckWordInput(const Text& typed);
  /// From the sound button: says the word.
  void PlayWord();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ValidateButtonPress(bool good);
  /// A wrong answer of the first or third level: the tip, the right spelling, and a new word.
  void ShowTip(float wrongSeconds);
  /// The phrase as shown, the second line starting at `phraseBreak`.
  Text Lined(const Text& phrase) const;

  kit::Deck<SobreWord> words;
  int failCount = 0;
  /// The word of the phrase that starts its second line, or the count of its words.
  int phraseBreak = 0;
};

}  // namespace brinko::sobresdrujulas
