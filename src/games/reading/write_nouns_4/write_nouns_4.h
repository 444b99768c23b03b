#pragma once

#include <span>
#include <string_view>

#include "challenges/kit/word_game/word_game.h"

namespace brinko {
class Image;
class InputField;
class Label;
class ScreenKeyboard;
}  // namespace brinko

namespace brinko::crossword {
class CrossWordEngine;
}

namespace brinko::write_nouns_4 {

/// A word of the crossword by its id: its answer is its Spanish name, its clue is said and shown.
struct Noun {
  std::string_view id;
  bool base = false;
};

std::span<const Noun> Nouns();
/// The key of a noun's clue, which is also its spoken line.
std::string ClueKey(std::string_view id);

/// The child fills a crossword of nouns: a touch on a word shows and says its clue, and the word
/// is typed on the keys of the screen within 30 seconds; after two misses its picture helps.
class Challenge_LIN_VIS_Write_Nouns_4 final : public kit::WordGame {
 public:
  Ref<crossword::CrossWordEngine> engine;
  Ref<ScreenKeyboard> keyboard;
  Ref<Label> clue;
  Ref<Label> uiCountdown;
  Ref<Object> help;
  Ref<Image> helpPicture;
  /// The chosen word in the engine's placed words, or -1.
  int currentSelection = -1;
  float countdown = 30;
  bool countdownStarted = false;
  int errorCount = 0;
  int solvedCount = 0;

  void Update() override;
  void OnClickCrossWord(int placed);
  void OnDropCorrect();
  void OnDropWrong(const std::string& word);
  void WriteAgain();

 private:
  void Prepare() override;
  Task Ask() override;
  void ClearGame() override;
  void RestoreCountdown(bool start);
  void ShowVisualHelp(bool show);
};

}  // namespace brinko::write_nouns_4
