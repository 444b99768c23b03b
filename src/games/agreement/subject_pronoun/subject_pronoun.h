#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "platform/ui/label.h"

namespace brinko {
class InputField;
}

namespace brinko::subject_pronoun {

/// A sentence whose subject, between "(" and ")" in its text, a pronoun can take the place of.
struct PPWord {
  int level = 0;
  int id = 0;
  std::string correct;
  std::vector<std::string> options;
  std::string spriteReplace;

  std::string GetSlug() const;
  Text Marked() const;
  Text GetPhrase() const;
  Text GetPhraseIncomplete() const;
  /// 0: the subject; 1: the rest, with its leading blank.
  Text GetPhraseSegment(int segment) const;
  /// The pronoun as it is written, and as it is typed.
  Text GetCorrect() const;
  /// Whether a typed answer is the pronoun: letter for letter and accent for accent, in lower case
  /// or with the capital that it takes at the start of the sentence, where it stands.
  bool IsTyped(const Text& typed) const;
};

std::span<const PPWord> Words();
Text PronounText(const std::string& pronoun);

/// The child puts a personal pronoun in place of a sentence's subject: by choosing it, by dragging
/// it onto the subject, and by typing it.
class Challenge_LIN_VIS_Replace_Subject_Personal_Pronoun final : public kit::WordGame {
 public:
  Ref<Object> card;
  Ref<Label> sentence;
  std::vector<Ref<Object>> panels;
  Ref<kit::Dealer> options;
  Ref<kit::Dealer> pieces;
  Ref<Object> pieceLeft;
  Ref<Object> pieceRight;
  Ref<Object> pieceLeft2;
  Ref<Object> pieceRight2;
  Ref<InputField> uiInput;
  PPWord current;

  void ValidateOption(Object& option);
  void ValidateDrag(kit::Piece& piece, Object& target);
  void ValidateTextInput(Text typed);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);

  kit::Deck<PPWord> words;
  bool firstInstructionOnly = true;
  int wrongCount = 0;
};

std::vector<kit::WordRound> Rounds();

}  // namespace brinko::subject_pronoun
