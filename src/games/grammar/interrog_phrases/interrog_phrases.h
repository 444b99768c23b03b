#pragma once

#include <span>

#include "challenges/kit/turn_game.h"
#include "challenges/templates/parts/kind_marks.h"
#include "core/modes.h"

namespace brinko::interrog_phrases {

/// The question that some words of a paragraph answer, and the index of its button.
enum Kind { kNoKind = KindMarks::kNone, kWho, kWhere, kWhen };

using Word = KindWord;

struct Paragraph {
  Text text;
  std::string picture;
  /// Each occurs once in the text.
  std::vector<Word> words;
};

struct LevelDef {
  std::string instruction;
  std::vector<Paragraph> paragraphs;
};

std::span<const LevelDef> LevelDefsIn(LANGUAGE language);
/// Those of the child's language.
std::span<const LevelDef> LevelDefs();

/// The child chooses a question, and marks the words of the paragraph that answer it.
class Challenge_LIN_VIS_Interrog_Phrases_1 final : public kit::TurnGame {
 public:
  Ref<KindMarks> marks;
  Ref<Object> card;

  const Paragraph& CurrentPattern() const;
  TMP_Selector::Stretch StretchOf(const Word& word) const {
    return marks->StretchOf(CurrentPattern().text, word);
  }
  bool IsFound(const Word& word) const { return marks->IsFound(CurrentPattern().text, word); }

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void NextParagraph();
  void TestRange(int first, int last);
  void OnRight(const Word& word);
  void OnWrong();

  int paragraphIndex = 0;
  int mistakes = 0;
  const Word* lastWord = nullptr;
};

}  // namespace brinko::interrog_phrases
