#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "theme/view_3d.h"

namespace brinko {
class Image;
}  // namespace brinko

namespace brinko::synthesis_cards {

/// A word and the clips of its sounds, in order.
struct WordSounds {
  std::string_view id;
  std::vector<std::string_view> sounds;
};

/// The words of a level, counted from 0.
std::span<const WordSounds> WordsOfLevel(int level);
std::vector<kit::WordRound> Rounds();

/// A still thing over a row of empty squares: each touch on the next square fills it and says the
/// next sound of its name, and once all are heard the child touches how many there were. The
/// right number brings the thing to life.
class Challenge_LIN_VIS_Phonemic_Synthesis_Cards_1 final : public kit::WordGame {
 public:
  static constexpr int kSquares = 4;
  static constexpr int kNumbers = 4;

  Ref<theme::View3D> objectView;
  std::vector<Ref<Object>> squares;
  std::vector<Ref<Object>> numbers;
  Ref<Object> numbersRow;

  const WordSounds* current = nullptr;
  /// The next square to fill, from 0.
  int nextSyllable = 0;
  /// The squares and numbers take a touch.
  bool canPlay = false;

  void OnTouchSquare(int index);
  void OnTouchNumber(int index);
  void SayName();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void SetStill(bool still);
  Task PlayGlow(int index);
  void ShowFirstHint(Ref<Object> on);
  bool FirstWordOfGame() const;

  std::vector<WordSounds> words;
  int wordsLevel = -1;
  int optionIndex = 0;
  Ref<Object> currentObject;
};

}  // namespace brinko::synthesis_cards
