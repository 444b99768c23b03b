#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/templates/parts/tmp_selector.h"

namespace brinko::personal_pronouns {

struct Pronoun {
  /// In lower case, as it is looked for in a paragraph in lower case.
  Text text;
  /// Its clip, and the question that answers are recorded under.
  std::string audioId;
};

std::span<const Pronoun> Pronouns();

/// Where a pronoun stands in a paragraph, as a whole word in any case.
struct Occurrence {
  int index = 0;
  const Pronoun* pronoun = nullptr;

  TMP_Selector::Stretch Stretch() const { return {index, index + pronoun->text.Length() - 1}; }
};

struct Level {
  std::vector<Text> paragraphs;
  std::string instruction;
};

std::span<const Level> Paragraphs();

/// Every pronoun in the paragraph, by pronoun first and position second.
std::vector<Occurrence> OccurrencesIn(const Text& paragraph);

/// The child slides a finger over every personal pronoun of each paragraph.
class Challenge_LIN_VIS_identify_Personal_Pronouns_1 final : public kit::WordGame {
 public:
  Ref<TMP_Selector> selector;
  std::vector<Occurrence> occurrences;

  bool IsFound(const Occurrence& occurrence) const { return selector->Marked(occurrence.index); }

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void NewText();
  void TestRange(int first, int last);
  void OnRight(const Occurrence& occurrence);
  void OnWrong();

  int textIndex = 0;
  int mistakes = 0;
  const Pronoun* lastWord = nullptr;
};

std::vector<kit::WordRound> Rounds();

}  // namespace brinko::personal_pronouns
