#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"

namespace brinko {
class Button;
class Image;
class Label;
}  // namespace brinko

namespace brinko::read_words_dr {

class Challenge_LIN_VIS_Read_Words_DR_1;

/// A phrase beside a picture, at a level counted from 1: the phrase "p_lvrw_dr1_<id>" is true of
/// its picture, or not, when the picture is another's.
struct WordDR {
  int level = 0;
  std::string_view id;
  bool isTrue = false;
  /// Empty when it is the phrase's own.
  std::string_view otherSprite;

  std::string Phrase() const { return fmt::format("p_lvrw_dr1_{}", id); }
  std::string Sprite() const;
};

std::span<const WordDR> Words();

/// A phrase and its picture, to mark true or false.
class LVRW_DR1_Block final : public Component {
 public:
  std::string id;
  bool correct = false;
  Ref<Image> uiCard;
  Ref<Label> uiTextPhrase;
  Ref<Button> phraseButton;
  Ref<Button> btnTrue;
  Ref<Button> btnFalse;
  Ref<Object> checkMark;
  Ref<Challenge_LIN_VIS_Read_Words_DR_1> game;

  void Set(const WordDR& word, Asset<Sprite> picture);
  void OnClickText();
  void OnTrue() { OnBtn(true); }
  void OnFalse() { OnBtn(false); }
  void OnBtn(bool opt);
  bool IsMarked() const { return checkMark->IsActiveSelf(); }
};

/// The child reads two phrases, each beside a picture, and marks whether each is true of it.
class Challenge_LIN_VIS_Read_Words_DR_1 final : public kit::TurnGame {
 public:
  Ref<kit::Dealer> blocks;
  std::vector<WordDR> currentWords;

  void OnDropCorrect(const std::string& id, std::string_view boolean);
  void OnDropWrong(const std::string& id);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  struct Entry {
    WordDR word;
    bool picked = false;
  };
  std::vector<Entry> words;
  int correctCount = 0;
};

}  // namespace brinko::read_words_dr
