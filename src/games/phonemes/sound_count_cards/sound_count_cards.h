#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/kit/word_pieces/number_card.h"
#include "theme/view_3d.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::sound_count_cards {

/// The words of a level, counted from 1, in Chile or elsewhere.
std::vector<std::string> WordsOf(int level, bool chile);
/// The five numbers of a word's cards, in order: its counts of syllables and of sounds among
/// three others from 1 to 9.
std::vector<int> NumbersFor(int syllables, int letters);
std::vector<kit::WordRound> Rounds();

/// A thing, its name cut into syllables and spelt letter by letter: the child drags the number of
/// syllables onto the syllables' zone and the number of sounds onto the sounds' zone.
class Challenge_LIN_VIS_Sound_Consonantal_Cards_1 final : public kit::WordGame,
                                                          public kit::NumberCardGame {
 public:
  /// A place to drop a number on, named after its type, and the number shown in it once placed.
  struct Zone {
    Ref<Object> zone;
    Ref<Label> inside;
    Ref<Object> glow;
  };

  Ref<theme::View3D> objectView;
  Ref<kit::Dealer> syllableRow;
  Ref<kit::Dealer> soundRow;
  Ref<kit::Dealer> cards;
  Zone syllableZone;
  Zone letterZone;

  SylWord currentWord;
  int countSyllables = 0;
  int countLetters = 0;
  /// Numbers placed right for the word.
  int correctCount = 0;

  bool PlayNumberSound(int number) override;
  void OptionRight(int number, std::string_view type) override;
  void OptionWrong() override;
  void SayWord();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void SetCardsInteractable(bool on);

  std::vector<SylWord> words;
  Ref<Object> currentObject;
};

}  // namespace brinko::sound_count_cards
