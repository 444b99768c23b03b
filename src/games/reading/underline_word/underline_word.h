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

namespace brinko::underline_word {

/// A sentence of word keys, at a level counted from 1, with the one word that holds the group.
struct Sentence {
  int level = 0;
  std::string_view letter;
  std::string_view word;
  std::vector<std::string_view> phrase;
};

std::span<const Sentence> Sentences();
/// Each key's text in lower case, the first word capitalised and the last ending in ".".
std::vector<Text> WordsOf(const Sentence& sentence);

/// What a line of the sentence holds on the narrowest screen, in design units.
inline constexpr float kLineWidth = 164;
/// How a sentence is written: the size of its words, the line of each word, and each line's
/// length in design units.
struct WrittenLines {
  float size = 0;
  std::vector<int> lineOfWord;
  std::array<float, 2> lengths{};
};
/// On one line where it fits; else on two of lengths as near as may be, neither holding a word
/// alone unless the sentence has too few words for that.
WrittenLines LinesOf(const Sentence& sentence);
std::vector<kit::WordRound> Rounds();

/// The child reads a sentence and underlines, by dragging a finger along under it, the word that
/// holds "ll"; the word then shows on a card with its picture.
class Challenge_LIN_VIS_Underline_Word_1 final : public kit::WordGame {
 public:
  /// The sentence's two lines.
  std::array<Ref<kit::Dealer>, 2> lines;
  Ref<Object> card;
  Sentence current;

  /// The word of that key, on either line.
  Ref<Object> WordOf(std::string_view key) const;
  void OnUnderlined(kit::Underline& word);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task PlayInstruction(float delay, bool withSentence);

  kit::Deck<Sentence> sentences;
  TaskHandle instruction;
};

}  // namespace brinko::underline_word
