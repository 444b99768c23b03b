#pragma once

#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "games/reading/complete_word/complete_word_tables.h"

namespace brinko {
class Label;
}

namespace brinko::complete_word {

/// The parts of a word or phrase, cut where its text has "-".
std::vector<Text> PartsOf(const Variant& variant, const CompleteWord& word);
/// With one "_" for each character of the hidden part, in black.
Text HiddenText(const Variant& variant, const CompleteWord& word);
/// Each part followed by a blank.
Text CompletedText(const Variant& variant, const CompleteWord& word);
/// What a piece of that group shows: "güe" for `GUUE`, or the adjective's word.
Text LabelOf(const Variant& variant, Group group);

/// Each word or phrase with the groups that its board offers, in each of the three activities.
std::vector<kit::WordRound> Rounds(const Variant& variant);

/// The child drags the syllable with g, or the adjective, that a word or phrase about a picture is
/// missing onto it.
class Challenge_LIN_VIS_Complete_Word_1 final : public kit::WordGame {
 public:
  Ref<Object> card;
  Ref<Label> phrase;
  Ref<kit::Dealer> pills;
  Ref<CanvasGroup> options;
  CompleteWord current;
  const Variant* variant = nullptr;

  void PlayOption(const std::string& name);
  void Validate(kit::Piece& piece, Object& zone);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  kit::Deck<CompleteWord> words;
  int colorIndex = 0;
};

}  // namespace brinko::complete_word
