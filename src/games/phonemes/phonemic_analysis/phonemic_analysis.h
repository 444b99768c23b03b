#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "platform/base/text.h"
#include "theme/view_3d.h"

namespace brinko {
class Image;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::kit {
class Dealer;
class SimpleCharCard;
}  // namespace brinko::kit

namespace brinko::phonemic_analysis {

/// A word of the game, with the letter that is slipped into it.
struct WordMixed {
  WordMixed(int lv, std::string sw, std::map<int, Text> insert);

  /// From 1.
  int level = 0;
  std::string id;
  /// Its Spanish name, in lower case.
  Text word;
  bool picked = false;
  /// Where, counted from 0, each letter goes in: before the letter that stands there, or after
  /// the last.
  std::map<int, Text> insertData;

  /// The word with its letters slipped in. A place past the end puts the letter last.
  Text GetMixed() const;
  /// Whether that letter was slipped in at that place, whatever its case.
  bool IsMixedChar(int pos, const Text& c) const;
};

/// The game's words, in order; the third level's first differs in Chile.
std::vector<WordMixed> WordsOf(bool chile);
std::vector<kit::WordRound> Rounds();

/// The picture of a word over its letters with one too many: the child drags the extra one into
/// the bin. Then the true word is written, the picture trembles and bursts, and the thing comes
/// out of it.
class Challenge_LIN_VIS_Phonemic_Analysis_1 final : public kit::WordGame {
 public:
  Ref<Object> picture;
  Ref<Image> pictureFace;
  Ref<theme::View3D> objectView;
  Ref<kit::Dealer> letters;
  /// Named "drop_area".
  Ref<Object> bin;
  Ref<Image> binPicture;
  Ref<Image> binCheck;
  Ref<UIParticleSystemFX> burst;

  const WordMixed* currentWord = nullptr;

  /// The cards of the letters on the board, in order.
  std::vector<Ref<kit::SimpleCharCard>> Cards() const;
  /// The card of the extra letter, absent once it is in the bin.
  Ref<kit::SimpleCharCard> ExtraCard() const;

  void OnTouchCharCard(const Text& c);
  void OnReleaseCharCardCorrect(const Text& c);
  void OnReleaseCharCardWrong(const Text& c);
  void OnTouchCard();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void ShowLetters(const Text& word, bool mixed);
  Task CorrectAnimation();

  std::vector<WordMixed> words;
  std::vector<WordMixed*> wordsShuffle;
};

}  // namespace brinko::phonemic_analysis
