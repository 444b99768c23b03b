#pragma once

#include <span>

#include "challenges/kit/turn_game.h"
#include "challenges/templates/parts/tmp_selector.h"
#include "core/modes.h"

namespace brinko::interrog_phrases {

/// The question that some words of a paragraph answer, and the index of its button.
enum Kind { kNoKind = -1, kWho, kWhere, kWhen };

struct Word {
  Text text;
  Kind kind = kNoKind;
  /// Its clip, and the question that answers are recorded under.
  std::string audioId;
};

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
  Ref<TMP_Selector> selector;
  Ref<Object> card;
  std::vector<Ref<Object>> buttons;

  const Paragraph& CurrentPattern() const;
  TMP_Selector::Stretch StretchOf(const Word& word) const;
  bool IsFound(const Word& word) const { return selector->Marked(StretchOf(word).first); }

  void SelectMode(int index);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void NextParagraph();
  void TestRange(int first, int last);
  void OnRight(const Word& word);
  void OnWrong();

  int paragraphIndex = 0;
  int currentMode = kNoKind;
  int mistakes = 0;
  const Word* lastWord = nullptr;
};

}  // namespace brinko::interrog_phrases
