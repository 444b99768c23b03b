#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/modes.h"
#include "platform/base/text.h"

namespace brinko::letter_cards {

/// One word of the game: its id and its name in the app's language.
struct CardWord {
  std::string id;
  Text name;
};

/// A letter with every word that has it in the judged place, in the order of the word list.
struct LetterWords {
  Text letter;
  std::vector<CardWord> words;
};

/// The ids of the normal edition in that language, or those of the workbook's vowel game.
std::vector<std::string> WordIds(LANGUAGE language, bool workbook);

/// The letter that a word is judged by: its first, or in the workbook its last, in lower case and
/// without its accent.
Text JudgedLetter(const Text& name, bool workbook);

/// Whether two words' pictures are alike enough for a child to take one for the other.
bool LookAlike(std::string_view a, std::string_view b);

/// Files each word under its letter; records follow the first appearance of their letter.
std::vector<LetterWords> FileByLetter(const std::vector<CardWord>& words, bool workbook);

/// The parameters of the repetition mode, which last from one game to the next within a run.
struct AdaptiveController {
  /// Wrong answers in a row that start the repetition mode, and those still left before it does.
  int MAA = 2;
  int RA = 2;
  bool SR_MODE = false;
  /// Right answers given in the mode, and those needed to leave it.
  int SR_CA = 0;
  int SR_NCA = 2;

  enum class Step { HideHints, GiveHints, EnterRepetition, LeaveRepetition };

  static AdaptiveController& Instance();
  void InitializeParameters();
  /// Counts an answer, and says what the game does about it.
  Step Answer(bool right);
};

/// The order in which the letters are asked. The repetition mode has an order of its own, which
/// leaves out the letter that was missed; when the mode ends, that letter is asked again.
class LetterOrder final {
 public:
  /// Shuffles them, and forgets any letter that was to come back.
  void Begin(std::vector<Text> letters);
  Text Next(bool repetition);
  void EnterRepetition(const Text& missed);
  void LeaveRepetition();

  const Text& Missed() const { return missed; }
  int Count() const { return static_cast<int>(letters.size()); }

 private:
  std::vector<Text> letters;
  int next = 0;
  std::vector<Text> repeated;
  int nextRepeated = 0;
  Text missed;
  bool returning = false;
};

}  // namespace brinko::letter_cards
