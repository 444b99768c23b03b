#pragma once

#include "challenges/templates/capture/capture_game.h"
#include "challenges/widgets/helpers/math_utils.h"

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

/// At most `count` of `pool`, in a random order.
template <class Word>
std::vector<Word> Draw(const std::vector<Word>& pool, int count) {
  std::vector<Word> drawn = MathUtils::Mess(pool);
  drawn.erase(drawn.begin() + std::min(count, Count(drawn)), drawn.end());
  return drawn;
}

}  // namespace brinko::capture
