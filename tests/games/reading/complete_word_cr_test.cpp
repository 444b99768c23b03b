/*
 * Checks the phrases of the CR words as texts, then as laid out on the phone, and at last through
 * a played round. The first test walks Words() and compares texts alone. The other two wait until
 * the game is asking, because the label to measure and the round's words are taken from the first
 * board. What the round leaves behind is read from the logged answers.
 */
#include "games/reading/complete_word_cr/complete_word_cr.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "platform/scene/screen.h"
#include "platform/text/text_layout.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::complete_word_cr {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Complete_Word_CR_1;

TEST(CompleteWordCr, EachPhraseHasOneGapAsLongAsItsWordWhichHasCr) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Complete_Word_CR_1");
  for (const CompleteWord& word : Words()) {
    SCOPED_TRACE(word.id);
    const Text partial = Texts::GetTextActivities(word.Phrase() + "_partial");
    // Splitting at one underscore gives two parts, so a count of 2 means that the stored phrase
    // holds exactly one.
    EXPECT_EQ(Count(partial.Split("_")), 2);
    EXPECT_TRUE(Game::Name(word.id).ToLower().Contains("cr"));
    // One underscore for each character of the name, so a word of five letters gets "_____".
    const std::string gap(Game::Name(word.id).Length(), '_');
    EXPECT_TRUE(PartialPhrase(word).Contains(" <color=black>" + gap + "</color>"));
    EXPECT_TRUE(CompletedPhrase(word).Contains(Game::Name(word.id).ToLower()));
  }
}

TEST(CompleteWordCr, OnThePhoneAPhraseWithItsGapTakesNoMoreLinesThanTheCompletedPhrase) {
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  drive::Play play{driver, "LIN_VIS_Complete_Word_CR_1", true};
  drive::EnterActivity(driver, "LIN_VIS_Complete_Word_CR_1");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  Label& label = *game.rows->Dealt().front()->Find("Text")->Get<Label>();
  // Measures with the label of the first row dealt, so lines break as they do on the board. It
  // overwrites that row's phrase, which nothing below reads.
  const auto lines = [&](const Text& text) {
    label.text = text;
    return label.Layout().Lines().size();
  };
  for (const CompleteWord& word : Words()) {
    SCOPED_TRACE(word.id);
    EXPECT_EQ(lines(PartialPhrase(word)), lines(CompletedPhrase(word)));
  }
}

TEST(CompleteWordCr, ARoundEndsAtItsSecondRightDropAndEachIsRecordedUnderItsWord) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Complete_Word_CR_1", true};
  drive::EnterActivity(driver, "LIN_VIS_Complete_Word_CR_1");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  // A copy, so the comparison below does not depend on what currentWords holds once the round is
  // over.
  const std::vector<CompleteWord> words = game.currentWords;
  drive::PlayUntil(play, [&] { return !game.IsAsking(); }, "the end of the round");
  std::vector<LoggedAnswer> answers = drive::LoggedAnswers();
  ASSERT_EQ(answers.size(), 2u);
  for (const LoggedAnswer& answer : answers) {
    EXPECT_EQ(answer.card, "UAC_CWCR1");
    EXPECT_EQ(answer.successes, 1);
    EXPECT_THAT((std::vector{std::string(words[0].id), std::string(words[1].id)}),
                testing::Contains(answer.question));
  }
  // Two right drops and one wrong one. The wrong one may fall to either word, as 2 + 1 or 1 + 2,
  // so just the sum is fixed.
  EXPECT_EQ(answers[0].attempts + answers[1].attempts, 3);
}

}  // namespace
}  // namespace brinko::complete_word_cr
