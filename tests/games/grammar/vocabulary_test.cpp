/*
 * Plays five vocabulary games and checks under which word an answer is logged, and when a touch
 * counts at all. Most tests let AnswerOnce play a question and then compare the rows: a game that
 * logs under one question gives a single row of 2 attempts and 1 success, while one that logs the
 * touched word gives a row for the miss and another for the hit.
 */
#include <gmock/gmock.h>

#include "challenges/framework/challenge_signals.h"
#include "core/texts.h"
#include "games/grammar/body/face_parts.h"
#include "games/grammar/cognates/cognates.h"
#include "games/grammar/read_select/read_select.h"
#include "platform/scene/world.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::Contains;
using testing::ElementsAre;

TEST(ReadSelect, EveryRowOffersTwoDifferentWords) {
  const drive::AppDriver driver;
  for (const read_select::WordObject& word : read_select::Words()) {
    // Texts are compared and not ids, as two ids could read alike.
    EXPECT_NE(Texts::GetTextNameCharacter(word.options[0]),
              Texts::GetTextNameCharacter(word.options[1]));
  }
}

TEST(ReadSelect, AMissIsRecordedUnderTheTappedWordAndBringsAnotherPicture) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_KIN_Read_Understand_Select_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<read_select::Challenge_LIN_KIN_Read_Understand_Select_1>();
  // Fatal, because both rows are indexed below.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].successes, 0);
  // The hit has a row of its own with one attempt, as it belongs to the picture that came after
  // the miss.
  EXPECT_EQ(answers[1], (LoggedAnswer{"UAC_REUSE1", game.current, 1, 1}));
  const std::vector<read_select::WordObject> words = read_select::Words();
  // The word touched by mistake may not be an option of the new picture.
  EXPECT_THAT(std::ranges::find(words, game.current, &read_select::WordObject::id)->options,
              testing::Not(Contains(answers[0].question)));
}

TEST(Dobble, AllAnswersShareOneQuestion) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Dobble_1", true);
  EXPECT_THAT(drive::AnswerOnce(play),
              ElementsAre(LoggedAnswer{"UAC_DOBB1", "UNIQUE_OPTION", 2, 1}));
}

TEST(BodyParts, AWrongDropGoesAgainstThePillAndNotTheLabel) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Body_Parts_1", true);
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_BOPAR1", "leg", 2, 1}));
}

TEST(FaceParts, TouchesCountOnlyOnceAPartHasBeenAsked) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Face_Parts_1", true);
  driver.Open(play.slug);
  const auto& game = play.Find<body::Challenge_LIN_VIS_Face_Parts_1>();
  std::vector<bool> verdicts;
  World::Get<ChallengeSignals>().answered.Connect(
      *game.object, [&](bool correct) { verdicts.push_back(correct); });
  const auto touch = [&](std::string_view id) {
    driver.TapAt(game.boy->PlaceOf(game.FacePart(id)));
  };
  driver.Wait(2);
  // This touch comes before the request and must add no verdict. The repeat of the right part at
  // the end must add none either, so four touches leave just false and true.
  touch("chin");
  driver.Until([&] { return game.IsAsking(); }, "the request");
  touch("chin");
  touch(game.currentWord);
  touch(game.currentWord);
  EXPECT_THAT(verdicts, ElementsAre(false, true));
}

TEST(FaceParts, AMissIsRecordedUnderTheTouchedPart) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Face_Parts_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const std::string& asked = play.Find<body::Challenge_LIN_VIS_Face_Parts_1>().currentWord;
  // The wrong touch is expected on the nose, or on the chin when the nose is what was asked, so it
  // differs from the right answer either way.
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{"UAC_FAPA1", asked == "nose" ? "chin" : "nose", 1, 0},
                          LoggedAnswer{"UAC_FAPA1", asked, 1, 1}));
}

TEST(Cognates, OnlyTheSecondTapAnswersAndUnderTheBoxsWord) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Apply_Cognates_1", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const cognates::WordCognate& word =
      play.Find<cognates::Challenge_LIN_VIS_Apply_Cognates_1>().current;
  // The word is read after the answers, so the game must still hold the one it asked.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_APCOG1", word.distractor, 1, 0},
                                   LoggedAnswer{"UAC_APCOG1", word.id, 1, 1}));
}

}  // namespace
}  // namespace brinko
