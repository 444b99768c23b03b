/*
 * Checks the game in which a word lacks its syllable with cl and the player picks it from two
 * pills. The word list and its gaps are tested as data, then each gapped word is laid out on a
 * phone and a tablet, and last the game is played for the order of its pills, its record and its
 * locking. The app runs in three languages, but play itself is in Spanish, and the app's language
 * must be back after the return to the main screen.
 */
#include "games/reading/read_words_cl/read_words_cl.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_session.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/word_table/word_table.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/screen.h"
#include "platform/text/text_layout.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::read_words_cl {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Read_Words_CL_1;

class ReadWordsCl : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
  drive::Play play{driver, "LIN_VIS_Read_Words_CL_1", true};
};

INSTANTIATE_TEST_SUITE_P(Languages, ReadWordsCl, testing::Values("ES", "EN", "PT"));

TEST_P(ReadWordsCl, EveryWordMissesItsSyllableWithClAndEverySyllableIsSpoken) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Words_CL_1");
  // Each row is turned into its gapped form, and putting the right syllable back in place of the
  // coloured gap must give the whole word again.
  for (const Word& row : Words()) {
    const Blank blank(row);
    SCOPED_TRACE(row.id);
    // The row's syllable is there, and it is the one that holds the cluster.
    EXPECT_LT(row.sylPosition, static_cast<int>(blank.syllables.size()));
    EXPECT_TRUE(blank.correct.Contains("cl"));
    EXPECT_EQ(blank.GetWord().Replace("<color=black>" + PaddedGap(blank.correct) + "</color>",
                                      blank.correct),
              blank.word);
    for (const Text& syllable : blank.GetAnswers(4)) {
      EXPECT_TRUE(kit::WordTable::SyllableClip(syllable, {}, Need::Optional)) << syllable.Utf8();
    }
  }
  // Syllable positions count from 0: position 1 keeps the leading te and gaps what follows, while
  // position 0 gaps the start and keeps the final te. The gap has a no-break space on each side,
  // inside the colour tag.
  EXPECT_EQ(Blank({1, "key_2", 1}).GetWord(), "te<color=black>\u00a0___\u00a0</color>");
  EXPECT_EQ(Blank({2, "client", 0}).GetWord(), "<color=black>\u00a0_____\u00a0</color>te");
}

TEST(ReadWordsClScreens, EveryWordWithItsGapStaysOnOneLineOnEachScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play{driver, "LIN_VIS_Read_Words_CL_1", true};
    drive::EnterActivity(driver, "LIN_VIS_Read_Words_CL_1");
    const Game& game = play.Find<Game>();
    // The board must be up before its label is borrowed, since the loop below writes each word
    // straight into it and measures the lines on that screen.
    driver.Until([&] { return game.IsAsking(); }, "the first word");
    for (const Word& row : Words()) {
      SCOPED_TRACE(fmt::format("{} on {} units", row.id, screen.units));
      game.phraseText->text = Blank(row).GetWord();
      EXPECT_EQ(game.phraseText->Layout().Lines().size(), 1u);
    }
    drive::ReturnToMain(driver);
  }
}

TEST_P(ReadWordsCl, EachBoardHasTwoPillsOfWhichTheRightOneIsNotAlwaysLast) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Words_CL_1");
  const Game& game = play.Find<Game>();
  int boards = 0;
  int rightFirst = 0;
  Text seen;
  drive::PlayUntil(
      play,
      [&] {
        // The same board is seen at many checks, so a board counts only when its text differs from
        // the last one seen.
        if (game.IsAsking() && game.phraseText->text != seen) {
          seen = game.phraseText->text;
          const std::vector<Ref<Object>> pills = game.pills->Dealt();
          EXPECT_EQ(pills.size(), 2u);
          EXPECT_NE(pills[0]->name, pills.back()->name);
          ++boards;
          if (game.currentWord->IsCorrect(pills[0]->name)) ++rightFirst;
        }
        return kit::BaseGame::Controller().finishChallenge;
      },
      "the last level");
  EXPECT_GE(boards, 6);
  // The right pill must come first on some boards and not on others: with 6 boards, a count of 1
  // to 5 passes, while 0 or 6 would mean a fixed place.
  EXPECT_GT(rightFirst, 0);
  EXPECT_LT(rightFirst, boards);
}

TEST_P(ReadWordsCl, AnswersAreRecordedUnderOneQuestionAndTheBoardLocksAtTheRightOne) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RWCL1", "UNIQUE_OPT", 2, 1}));
  // The other pill is still on the word's board, but takes nothing until the next word.
  EXPECT_FALSE(game.IsAsking());
  // After the right answer the label shows the whole word in place of the gap.
  EXPECT_EQ(game.phraseText->text, game.currentWord->word);
  EXPECT_TRUE(Language::Is(LANGUAGE::ES));
  drive::ReturnToMain(driver);
  // For the EN run the code is Spanish during play and must be EN again here, after the game has
  // been left.
  EXPECT_EQ(Language::Code(), GetParam());
}

}  // namespace
}  // namespace brinko::read_words_cl
