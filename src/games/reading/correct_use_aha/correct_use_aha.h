#pragma once

#include <span>
#include <string>
#include <string_view>

#include "challenges/kit/deck.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Image;
class InputField;
class Label;
class ScreenKeyboard;
}  // namespace brinko

namespace brinko::kit {
class Dealer;
class Piece;
}  // namespace brinko::kit

namespace brinko::correct_use_aha {

/// A sentence, at a level counted from 1, that needs one of hay, ay and ahí: `id` keys its text,
/// its picture and its reading, and `correct` the word ("hay", "ay" or "ahi").
struct AHAWord {
  int level = 0;
  std::string_view id;
  std::string_view correct;

  /// The whole sentence, with a capital first.
  Text GetPhrase() const;
  /// With a gap for each whole word that is the right one, in any case.
  Text GetPhraseToComplete() const;
  /// What is typed: the word, with a capital where it opens the sentence, after a ¡ or ¿ too.
  Text GetAHA() const;
};

std::span<const AHAWord> Words();
std::vector<kit::WordRound> Rounds();

/// The child completes sentences with hay, ay or ahí: by dragging the word onto the sentence on
/// the first two levels, and by typing it on the keys of the screen on the third. Each completed
/// sentence is then shown with its picture and read aloud.
class Challenge_LIN_VIS_Correct_Use_AHA final : public kit::WordGame {
 public:
  Ref<Label> uiPhrase;
  Ref<kit::Dealer> tiles;
  Ref<Object> typing;
  Ref<Label> uiPhraseToInput;
  /// Under the sentence to type: where the hint's hand stops.
  Ref<Object> hintSpot;
  Ref<InputField> uiInput;
  Ref<ScreenKeyboard> keyboard;
  Ref<Object> uiImageOfContainer;
  Ref<Image> uiImageOf;
  Ref<Label> uiImageOfText;
  AHAWord current;

  bool IsTyping() const { return currentLevel == 2; }
  void PlayWord(const std::string& id);
  void OnDrop(kit::Piece& tile, Object& target);
  void CheckInputField(const Text& typed);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  void OnDropCorrect();
  void OnDropWrong(const std::string& id);
  Task ShowImage(float wait);

  kit::Deck<AHAWord> sentences;
};

}  // namespace brinko::correct_use_aha
