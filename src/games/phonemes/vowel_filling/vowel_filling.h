#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/view_3d.h"

namespace brinko {
class Button;
class Image;
class Label;
}  // namespace brinko

namespace brinko::vowel_filling {

/// A word whose vowels the child fills, at a level counted from 1.
struct VocalWord {
  int level = 0;
  std::string id;
  /// The Spanish name, as the word book writes it.
  Text word;
  /// Its characters, and the same with a blank for each vowel.
  std::vector<Text> charArray;
  std::vector<Text> letters;

  VocalWord() = default;
  VocalWord(int lv, std::string wordId);
  /// Exactly one of a, e, i, o, u and those with an acute accent.
  static bool IsVowel(const Text& c);
};

/// Levels 1 to 3 in order, as the child's country has them.
std::vector<VocalWord> WordsOf(bool chile);
/// A vowel or letter without its case and accent.
Text Plain(const Text& c);
std::vector<kit::WordRound> Rounds();

class Challenge_LIN_VIS_Vocal_Medial_Final_Filling_1;

/// One letter of the word, in a circle: a vowel is blank until the child has chosen it and rubbed
/// the circle full.
class Medial_Final_Filling_Letter final : public Component,
                                          public PointerDownHandler,
                                          public DragHandler,
                                          public PointerUpHandler {
 public:
  Ref<Challenge_LIN_VIS_Vocal_Medial_Final_Filling_1> game;
  Ref<Label> uiText;
  Ref<Image> background;
  /// The pulse that points to it.
  Ref<Object> hint;

  Text letter;
  /// What it shows: a blank while the vowel is missing.
  Text vowel;
  int circlePosition = 0;
  /// In design units: the circle's width, and a stamp's.
  float holeRatio = 0;
  float brushSize = 0;
  int progressFill = 0;
  int totalToFill = 0;
  bool complete = false;
  bool drag = false;

  void Set(const VocalWord& word, int index, float ratio, int totalToFillOverdrive);
  bool IsBlank() const { return vowel == Text(" "); }
  void ShowHint();
  void ShowGlow();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Stamp(Vec2 at);
  void Complete();

  Vec2 lastPos{0};
  std::vector<Ref<Object>> stamps;
};

/// One of the five vowel buttons.
class Medial_Final_Filling_Vowel final : public Component {
 public:
  Ref<Challenge_LIN_VIS_Vocal_Medial_Final_Filling_1> game;
  Ref<Button> button;
  Ref<Image> m_imageBackground;
  Ref<Object> checkMark;
  Text vowel;
  Color col;

  void Set(const Text& v, Color c);
  void Restore();
  void SetCorrect();
  void SetDisabled();
  void OnClick();
};

/// A thing over its name in circles, whose vowels are blank, and the five vowels: the child fills
/// the blanks from left to right, choosing each vowel and then rubbing its circle full.
class Challenge_LIN_VIS_Vocal_Medial_Final_Filling_1 final : public kit::WordGame {
 public:
  Ref<theme::View3D> objectView;
  Ref<Object> rectOptions;
  Ref<Object> rectVowels;

  VocalWord currentWord;
  std::vector<Ref<Medial_Final_Filling_Letter>> charsInGame;
  std::vector<Ref<Medial_Final_Filling_Vowel>> vowelsInGame;
  /// The circle chosen for rubbing, or -1.
  int currentCircleToPaint = -1;
  bool paintMode = false;
  Color fillColor;
  /// Hand hints show until the first word is complete.
  bool showHand = true;

  void ValidateVowel(const Text& v);
  bool ValidateVowelAtLoad(const Text& v) const;
  void OptionGood(int pos);
  void OptionBad(std::string_view error, int pos);
  void OptionFillGood(int pos);
  void PlayePencilSound();
  void StopPencilSound();
  void PlayExperienceName();
  /// The first circle still blank, or none.
  Ref<Medial_Final_Filling_Letter> FirstBlank() const;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  std::vector<VocalWord> words;
  std::vector<std::string> picked;
  Ref<Object> hand;
};

}  // namespace brinko::vowel_filling
