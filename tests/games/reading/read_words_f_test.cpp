/*
 * Checks the game of words with f, first its word list and how the words are laid out over two
 * levels, then what one answered question records. The list is built by the same word table call
 * for both the syllable checks and the layout checks.
 */
#include "games/reading/read_words_f/read_words_f.h"

#include <gmock/gmock.h>

#include "challenges/kit/word_table/word_table.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::read_words_f {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Read_Words_F_1;

std::vector<SylWord> SpanishWords() {
  std::vector<SylWord> words;
  for (const Row& row : Rows()) {
    words.push_back(
        kit::WordTable::SpanishSylWord(row.level, std::string(row.id), false, row.syllables));
  }
  return words;
}

TEST(ReadWordsF, EachWordHasTheSyllablesOfItsRowAndAnFAndEveryOrderFillsBothLevels) {
  const drive::AppDriver driver;
  std::vector<SylWord> words = SpanishWords();
  for (const SylWord& word : words) {
    SCOPED_TRACE(word.id);
    EXPECT_EQ(word.GetSyllablesCount(), word.quantitySylables);
    EXPECT_TRUE(word.word.Contains("f"));
    // The clip of a syllable is looked up with the text before it, so a word split into A, B and C
    // asks for A after nothing, B after A and C after AB.
    Text before;
    for (const Text& syllable : word.syllables) {
      EXPECT_TRUE(kit::WordTable::SyllableClip(syllable, before, Need::Optional))
          << syllable.Utf8();
      before += syllable;
    }
  }
  // The layout must not depend on the order of the words, so 30 shuffles are tried. Each starts
  // with an empty set, which goes to level 0 first and then to level 1.
  for (int order = 0; order < 30; ++order) {
    Random::Shuffle(words);
    std::set<std::string> used;
    const std::vector<SylWord> first = LayOut(words, 0, used);
    const std::vector<SylWord> second = LayOut(words, 1, used);
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(second.size(), 6u);
  }
}

TEST(ReadWordsF, AnswersAreRecordedUnderTheWordOnTheCardOfItsSyllablesAndTheBoardRestsMeanwhile) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Read_Words_F_1", true};
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  ASSERT_EQ(answers.size(), 1u);
  const LoggedAnswer& answer = answers[0];
  EXPECT_EQ(answer.attempts, 2);
  EXPECT_EQ(answer.successes, 1);
  const auto row = std::ranges::find(Rows(), answer.question, &Row::id);
  ASSERT_NE(row, Rows().end());
  // The card's name ends in the number of syllables: a word of 3 is recorded under UAC_REWF13.
  EXPECT_EQ(answer.card, fmt::format("UAC_REWF1{}", row->syllables));
  EXPECT_FALSE(play.Find<Game>().IsAsking());
}

}  // namespace
}  // namespace brinko::read_words_f
