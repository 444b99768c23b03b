#pragma once

#include "challenges/templates/capture/capture_game.h"

namespace brinko::capture {

using Words = std::vector<std::string>;

/// A word in a bubble: its sound, which also names its answers, and what is written.
struct WordDef {
  /// Levels are written as lists of sound ids.
  WordDef(const char* audioId) : audioId(audioId) {}
  WordDef(std::string audioId, Text text, std::string ac = {})
      : audioId(std::move(audioId)), text(std::move(text)), ac(std::move(ac)) {}

  std::string audioId;
  /// When empty, the name of `audioId`.
  Text text;
  /// The card of its answers, in place of the game's.
  std::string ac;
};

/// A level of written words, of which the child captures all the right ones.
struct WordLevel {
  std::vector<WordDef> correctWords;
  std::vector<WordDef> incorrectWords;
  int correctWordsCount = 0;
  int incorrectWordsCount = 0;
};

/// A game of this kind only gives its levels and its card. It says "<slug>_intro".
class Challenge_Capture_Words_Generic : public CaptureGame {
 public:
  enum class CompanionType { BRINKO, QUELU, PUMBI };

  CompanionType companionType = CompanionType::BRINKO;
  std::vector<WordLevel> levelDefs;

  /// The sound ids of the words that have no sound, each logged as an error. A check of the
  /// content, which play never calls.
  virtual std::vector<std::string> IntegrityCheck() const;

 protected:
  void Prepare() override;
  void AddObjects() override;
  Task NewGame() override;
  /// Logs and gives those of the ids that have no sound.
  std::vector<std::string> Unheard(const std::vector<std::string>& ids) const;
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
