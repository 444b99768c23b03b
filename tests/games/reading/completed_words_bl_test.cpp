/*
 * Checks the sentences with a BL syllable missing, then plays them in three languages. The
 * sentence table is read in the default language, without a board. The fixture starts the app in
 * the language of the parameter and sets a player on it, and each test then enters the activity by
 * its own road: one through the player's answer, the other by hand.
 */
#include "games/reading/completed_words_bl/completed_words_bl.h"

#include <gmock/gmock.h>

#include "challenges/kit/word_table/word_table.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::completed_words_bl {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Completed_Words_Bl_1;

TEST(CompletedWordsBl, EachEmptySlotHoldsASyllableWithBlThatOneOfItsTwoPiecesIs) {
  const drive::AppDriver driver;
  for (const SentenceComplete& sentence : Sentences()) {
    SCOPED_TRACE(sentence.id);
    const std::vector<Text> syllables = SyllablesOf(sentence);
    ASSERT_LT(sentence.hideAt, Count(syllables));
    EXPECT_TRUE(syllables[sentence.hideAt].StartsWith("bl"));
    // Each side is true or false, so inequality means that exactly one option is the missing
    // syllable. Two equal options would fail, as would two wrong ones.
    EXPECT_NE((syllables[sentence.hideAt] == sentence.options[0]),
              (syllables[sentence.hideAt] == sentence.options[1]));
    for (std::string_view option : sentence.options) {
      EXPECT_TRUE(kit::WordTable::SyllableClip(option, {}, Need::Optional)) << option;
    }
  }
}

// Holds the app and its player for one language. The driver is declared first because the player
// is built on it, and it is therefore destroyed last.
class CompletedWordsBl : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
  drive::Play play{driver, "LIN_VIS_Completed_Words_Bl_1", true};
};

INSTANTIATE_TEST_SUITE_P(Languages, CompletedWordsBl, testing::Values("ES", "EN", "PT"));

TEST_P(CompletedWordsBl, AnswersAreRecordedUnderTheWordAndTheBoardLocksAtTheRightOne) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_COWBL1", std::string(game.current.id), 2, 1}));
  EXPECT_FALSE(game.IsAsking());
  // The right piece has filled the gap, so the board has no slot left to drop on.
  EXPECT_EQ(game.EmptySlot(), nullptr);
  // The language that the activity played in goes back with it.
  drive::ReturnToMain(driver);
  EXPECT_EQ(Language::Code(), GetParam());
}

TEST_P(CompletedWordsBl, APieceLetGoOverTheOtherPieceCountsForNothing) {
  drive::EnterActivity(driver, "LIN_VIS_Completed_Words_Bl_1");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  const std::vector<Ref<Object>> pieces = game.pieces->Dealt();
  // The drop lands on a piece and not on the slot, so it should be no attempt at all, not even a
  // wrong one.
  driver.Drag(pieces[0], pieces[1]);
  // Leaves time for a late record to show up before the log is expected to be empty.
  driver.Wait(1);
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty());
}

}  // namespace
}  // namespace brinko::completed_words_bl
