/*
 * Checks how the sentences are written and broken into lines, then draws underlines on one of them
 * with the driver. The phrase of a sentence is a list of word keys, and the tests hold the written
 * words and their line numbers to the same count, so one index serves all three. The played test
 * draws half a line, a wrong line and a right one, in that order, because the final record depends
 * on all three.
 */
#include "games/reading/underline_word/underline_word.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/scene/screen.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::underline_word {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_LIN_VIS_Underline_Word_1;

TEST(UnderlineWord, EachSentenceStartsWithACapitalAndEndsWithAStop) {
  const drive::AppDriver driver;
  for (const Sentence& sentence : Sentences()) {
    const std::vector<Text> words = WordsOf(sentence);
    EXPECT_TRUE(words.front().First().IsUpper()) << sentence.word;
    EXPECT_TRUE(words.back().EndsWith(".")) << sentence.word;
    EXPECT_EQ(words.size(), sentence.phrase.size());
  }
}

// A sentence too long for one line is broken where both lines hold two words or more, and fit.
TEST(UnderlineWord, NoLineOfASentenceHoldsAWordAloneAndEachFits) {
  const drive::AppDriver driver;
  for (const Sentence& sentence : Sentences()) {
    SCOPED_TRACE(sentence.word);
    const WrittenLines written = LinesOf(sentence);
    ASSERT_EQ(written.lineOfWord.size(), sentence.phrase.size());
    EXPECT_TRUE(std::ranges::is_sorted(written.lineOfWord));
    // Counts the words on the second line, whose index is 1. With 7 words and 3 of them there, 4
    // stay on the first, and both lines pass. None there means the sentence fits on one line.
    const auto second = std::ranges::count(written.lineOfWord, 1);
    if (second > 0) {
      EXPECT_GE(second, 2);
      EXPECT_GE(Count(written.lineOfWord) - second, 2);
    }
    EXPECT_LE(written.lengths[0], kLineWidth);
    EXPECT_LE(written.lengths[1], kLineWidth);
  }
}

TEST(UnderlineWord, AnUnderlineIsJudgedOnlyAtTheWordsEndAndRecordedUnderTheSentencesWord) {
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  drive::Play play{driver, "LIN_VIS_Underline_Word_1", false};
  drive::EnterActivity(driver, "LIN_VIS_Underline_Word_1");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first sentence");
  const std::string right(game.current.word);
  // Any word but the right one will do: the first of the phrase, or the last when the first is the
  // right one.
  const std::string_view other = game.current.phrase.front() == right ? game.current.phrase.back()
                                                                      : game.current.phrase.front();
  // Drags along the middle of the word's track, from just inside its left edge to a share of its
  // width. On a track from x 100 and 80 wide, 0.5 stops at 140, and 1.2 runs past the end to 196.
  const auto underline = [&](std::string_view key, float share) {
    const Rect track = Ui::ScreenRect(*game.WordOf(key)->Find("Track"));
    const float y = track.Center().y;
    driver.DragAt({track.min.x + 1, y}, {track.min.x + track.size.x * share, y});
    driver.Wait(0.2f);
  };
  underline(right, 0.5f);
  EXPECT_TRUE(drive::LoggedAnswers().empty()) << "half an underline is not judged";
  underline(other, 1.2f);
  EXPECT_TRUE(game.IsAsking());
  // The wrong line stays for a moment before it is wiped, so the test waits before looking for it.
  driver.Wait(1.2f);
  EXPECT_FALSE(game.WordOf(other)->Get<kit::Underline>()->IsDrawn());
  underline(right, 1.2f);
  EXPECT_FALSE(game.IsAsking());
  // The half line left no trace: the two attempts are the wrong line and the right one.
  EXPECT_EQ(drive::LoggedAnswers(), (std::vector<LoggedAnswer>{{"UAC_ROSW1", right, 2, 1}}));
}

}  // namespace
}  // namespace brinko::underline_word
