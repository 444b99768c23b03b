/*
 * Plays four games from their entry to their end with mistakes on, and expects an empty answer log
 * and no errors from the driver.
 */
#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

class UnrecordedAnswers : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(GamesWithoutACard, UnrecordedAnswers,
                         testing::Values("LIN_VIS_Write_Nouns_4", "LIN_VIS_Correct_Use_AHA",
                                         "LIN_VIS_Apply_Rules_NV_DV_BV_Venir",
                                         "LIN_VIS_Sort_Alpha"));

// These games keep no card: played to their last level, wrong answers too, they record nothing.
TEST_P(UnrecordedAnswers, APlayWithMistakesRecordsNoAnswer) {
  drive::AppDriver driver;
  drive::Play play{driver, GetParam(), true};
  drive::EnterActivity(driver, GetParam());
  // The end is read from the shared controller and not from a game object, so one body serves all
  // four games without knowing their types.
  drive::PlayUntil(
      play, [] { return ChallengeController::Instance().finishChallenge; }, "the last level won");
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty());
  EXPECT_TRUE(driver.Errors().empty());
}

}  // namespace
}  // namespace brinko
