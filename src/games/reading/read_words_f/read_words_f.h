#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/syllables/word_pill.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Label;
}

namespace brinko::read_words_f {

/// A word of the f list, at a level counted from 1, with the number of syllables that its row
/// gives it.
struct Row {
  int level = 0;
  int syllables = 0;
  std::string_view id;
};

std::span<const Row> Rows();
/// The words that a level lays out from the rows in that order, by their Spanish syllables: two
/// of each count on the first level, three on the others, and none that a level before laid out.
std::vector<SylWord> LayOut(const std::vector<SylWord>& words, int levelIndex,
                            std::set<std::string>& used);
std::vector<kit::WordRound> Rounds();

/// The child reads words with f and drags each into the bucket of its number of syllables; each
/// word put away is then shown and said syllable by syllable.
class Challenge_LIN_VIS_Read_Words_F_1 final : public kit::WordGame {
 public:
  Ref<kit::Dealer> pills;
  Ref<kit::Dealer> buckets;
  Ref<CanvasGroup> gameArea;
  Ref<CanvasGroup> cinematic;
  Ref<Object> cinematicImage;
  Ref<Label> cinematicWord;
  /// Pills of the round not yet put away.
  int wordCount = 0;

  void PlayWordAudio(const WordPill& pill);
  void PlayBucketSound(int number);
  void OnDrop(const WordPill& pill, bool correct);
  void OnDropCorrect(const std::string& id, const SylWord& word);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task CinematicSequence(SylWord word);
  std::vector<kit::Clip> SyllableClips(const SylWord& word) const;

  std::vector<SylWord> words;
  std::set<std::string> usedWords;
  int colorIndex = 0;
  Ref<Object> hintFrom;
  Ref<Object> hintTo;
};

}  // namespace brinko::read_words_f
