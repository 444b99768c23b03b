#pragma once

#include "challenges/templates/capture/capture_game.h"

namespace brinko::capture {

using Words = std::vector<std::string>;

/// A level of written words, of which the child captures all the right ones.
struct WordLevel {
  Words correctWords;
  Words incorrectWords;
  int correctWordsCount = 0;
  int incorrectWordsCount = 0;
};

/// A game of this kind only gives its levels and its card. It says "<slug>_intro".
class Challenge_Capture_Words_Generic : public CaptureGame {
 public:
  std::vector<WordLevel> levelDefs;

 protected:
  void Prepare() override;
  void AddObjects() override;
  Task NewGame() override;
};

class DiphthongGame final : public Challenge_Capture_Words_Generic {
 public:
  DiphthongGame();
};

/// The child hears a word with "gr", and captures it in writing.
class ReadGrGame final : public CaptureGame {
 private:
  void Prepare() override;
  Task Ask() override;
  void AddObjects() override;
  Task NewGame() override;
  Task PlayIncorrectInstruction() override;
  Task SayWord();

  Words words;
};

/// The child captures words with "que", then with "qui", then with either.
class QueQuiGame final : public CaptureGame {
 public:
  static const Words& Que();
  static const Words& Qui();
  static const Words& Fillers();

 private:
  void Prepare() override;
  Task Ask() override;
  void AddObjects() override;
  Task NewGame() override;
  Task PlayIncorrectInstruction() override { return Explain(); }
  Task Explain();
  void AddWords(const Words& pool, int count, bool correct);
};

}  // namespace brinko::capture
