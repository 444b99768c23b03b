#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/templates/parts/kind_marks.h"

namespace brinko::common_proper_nouns {

/// The kind of a noun, and the index of its button.
enum Kind { kNoKind = KindMarks::kNone, kCommon, kProper };

using Word = KindWord;

/// One level. Each noun stands once in the text, as a whole word.
struct Paragraph {
  Text text;
  std::vector<Word> words;
};

std::span<const Paragraph> Paragraphs();
/// What each paragraph asks for, and the clips that it says.
std::vector<kit::WordRound> Rounds();

/// The child chooses a kind of noun, and marks the nouns of that kind in a paragraph.
class Challenge_LIN_VIS_Recognize_Common_Proper_Nouns_1 final : public kit::WordGame {
 public:
  Ref<KindMarks> marks;

  const Paragraph& CurrentPattern() const { return Paragraphs()[currentLevel]; }
  TMP_Selector::Stretch StretchOf(const Word& word) const {
    return marks->StretchOf(CurrentPattern().text, word);
  }
  bool IsFound(const Word& word) const { return marks->IsFound(CurrentPattern().text, word); }

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void TestRange(int first, int last);
  void OnRight(const Word& word);
  void OnWrong();

  int mistakes = 0;
  const Word* lastWord = nullptr;
};

}  // namespace brinko::common_proper_nouns
