#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::singular_plural {

/// "singular" or "plural".
struct WordGramaticalNumber {
  int level = 0;
  std::string id;
  std::string gramaNumber;
};

/// A word and its number, as a phrase offers it.
struct Form {
  std::string id;
  std::string gramaNumber;
};

/// A phrase with a gap for `id`, offered in `options`, the right form first.
struct PhraseGramaticalNumber {
  int level = 2;
  std::string id;
  std::vector<Form> options;

  /// With "_" where the word goes.
  Text Phrase() const;
  Text GetPhrase() const;
  Text GetPhraseCompleted() const;
};

std::span<const WordGramaticalNumber> Words();
std::span<const PhraseGramaticalNumber> Phrases();

/// Sorts words into the singular and the plural bucket, then completes phrases with the form that
/// fits.
class Challenge_LIN_VIS_Words_Singular_Plural_1 final : public kit::WordGame {
 public:
  Ref<Object> sorting;
  Ref<Object> phrasing;
  Ref<kit::Dealer> wordPills;
  /// Named "singular" and "plural".
  std::vector<Ref<Object>> buckets;
  Ref<Object> card;
  Ref<Label> phraseText;
  Ref<kit::Dealer> phrasePills;
  PhraseGramaticalNumber currentPhrase;

  bool IsSorting() const { return currentLevel == 0; }
  /// The number of a word of the board.
  const std::string& NumberOf(const std::string& id) const;

  void OnDropWord(kit::Piece& pill, Object& bucket);
  void OnDropPhrase(kit::Piece& pill, Object& target);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void Answer(const std::string& id, bool right);

  std::vector<WordGramaticalNumber> words;
  kit::Deck<PhraseGramaticalNumber> phrases;
  int firstActivityPhase = 1;
  int firstActivityWordsCounter = 0;
  int colorIndex = 0;
};

std::vector<kit::WordRound> Rounds();

}  // namespace brinko::singular_plural
