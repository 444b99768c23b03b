#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Companion_Tovi;
}  // namespace brinko

namespace brinko::kit {
class Piece;
}  // namespace brinko::kit

namespace brinko::phonemic_synthesis {

/// A word of the game and the sound of its first letter.
struct SynthesisWord {
  std::string_view id;
  std::string_view word;
  std::string_view sound;
};

/// The words that a game in Chile, or elsewhere, draws from, in table order.
std::vector<SynthesisWord> WordsOf(bool chile);
/// Whether the two make each other by their first sound alone: the same after the first letter,
/// or a pair that sounds so.
bool MakesWith(const SynthesisWord& a, const SynthesisWord& b);
/// The question of a pair, the same whichever is asked: both ids in order, joined by "_".
std::string QuestionOf(std::string_view a, std::string_view b);
std::vector<kit::WordRound> Rounds();

/// A picture of a word, and the mascot's letter: the child drags onto the target the picture of
/// the word that the letter's sound makes in place of the word's first sound.
class Challenge_LIN_VIS_Phonemic_Synthesis_1 final : public kit::WordGame {
 public:
  Ref<Object> question;
  Ref<Object> target;
  Ref<kit::Dealer> options;
  Ref<Companion_Tovi> tovi;

  SynthesisWord wordA;
  SynthesisWord wordB;
  SynthesisWord wordC;
  std::string currentOptionId;
  /// The options take a drag.
  bool canPlay = false;

  void OnDrop(kit::Piece& piece, Object& zone);
  void OnToviClick();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  /// The mascot takes the letter out of its hand and sends it flying as its sound is said; then
  /// the options show.
  Task ShowLetter();

  std::vector<SynthesisWord> wordQueue;
  std::set<std::string> usedWords;
  std::set<std::string> usedLetters;
  int lettersLevel = -1;
  int optionIndex = 0;
  Ref<Object> currentLetter3d;
  std::map<std::string, Ref<Object>> letters;
  /// As a letter is made; each flight grows it from there.
  Vec3 letterScale{1};
  kit::Clip letterSound;
};

}  // namespace brinko::phonemic_synthesis
