#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/word_pill.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::r_buckets {

/// The sound of a word's r, as its bucket's number.
enum class RType { Soft = 0, Strong = 1, Rr = 2 };

/// A word of the table: the level, from 1, and the phase, 1 or 2, that lay it out.
struct BucketWord {
  int level = 0;
  int phase = 0;
  std::string id;
  RType rClass = RType::Soft;
};

/// The table, with one word of each cell that holds two: the first when the draw, from 0 to 99,
/// is 51 or more.
std::vector<BucketWord> Words(const std::vector<int>& draws);
/// The cells that hold two words, in table order.
inline constexpr int kDraws = 3;
/// What the words of a phase are, in the order given: the asked ones only while fewer than two
/// are laid out, and every other.
std::vector<BucketWord> PhaseWords(const std::vector<BucketWord>& words, int level, int phase);
std::vector<kit::WordRound> Rounds();

/// Written words to drag into the bucket of the sound of their r: a level asks for the soft r, the
/// next for the strong one, the last for rr. Words of the other kinds lie among them.
class Challenge_LIN_VIS_Recognize_Strong_Soft_R_2 final : public kit::WordGame {
 public:
  Ref<kit::Dealer> pills;
  Ref<kit::Dealer> buckets;

  /// The kind that the level asks.
  RType Asked() const { return static_cast<RType>(currentLevel); }
  /// Right drops in the running phase.
  int wordCount = 0;

  void PlayWordAudio(const WordPill& pill);
  void PlayBucketSound(int kind);
  void OnDrop(const WordPill& pill, bool correct);
  void OnDropCorrect(const std::string& id);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  std::vector<BucketWord> words;
  std::vector<Color> colors;
  int colorIndex = 0;
  Ref<Object> hintFrom;
  Ref<Object> hintTo;
};

}  // namespace brinko::r_buckets
