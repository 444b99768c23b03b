/*
 * Covers two picture quizzes, one on patterns and one on volumes. The first two tests call each
 * quiz's ButtonsFor many times and check the rules every set of buttons must keep, without opening
 * an activity. The ShapeQuizzes suite then runs the same two tests on both activities through the
 * app, and compares what was recorded with the question that was on screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "challenges/framework/challenge_controller.h"
#include "games/music/identify_patterns/identify_patterns.h"
#include "games/music/identify_volumes/identify_volumes.h"
#include "platform/base/random.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::music {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

// Button sets are drawn at random, so each rule is checked over many rounds to give a rare bad
// draw the chance to appear.
constexpr int kDraws = 40;

TEST(IdentifyPatterns, EachLevelAsksFromItsOwnFourAndAddsTwoOthersFromTheThirdLevel) {
  using namespace identify_patterns;
  for (int draw = 0; draw < kDraws; ++draw) {
    for (const VisualRecognitionPicture& option : Options()) {
      const int level = option.level;
      const std::vector<VisualRecognitionType> types = ButtonsFor(level, option);
      // Asserted, not just expected, because the next check reads the first element.
      ASSERT_EQ(Count(types), VIS_KIN_Identify_Patterns_1::buttonsByLevel[level]);
      // ButtonsFor puts the right type first, so mixing the places is left to its caller.
      EXPECT_EQ(types[0], option.type);
      // A set drops repeats, so equal sizes mean that no type is offered twice.
      EXPECT_EQ(Count(std::set(types.begin(), types.end())), Count(types));
      int ofLevel = 0;
      for (const VisualRecognitionType type : types) {
        EXPECT_FALSE(GetButtonIconName(type).empty());
        ofLevel +=
            std::ranges::find(Options(), type, &VisualRecognitionPicture::type)->level == level;
      }
      // Counts the buttons whose picture belongs to the level asked. Level 0 shows three of them;
      // the later levels show four, and any further button comes from another level.
      EXPECT_EQ(ofLevel, level == 0 ? 3 : 4);
    }
  }
  // Each level owns exactly four pictures, so the four different ones expected above are the whole
  // level.
  for (int level = 0; level < 4; ++level) {
    EXPECT_EQ(std::ranges::count(Options(), level, &VisualRecognitionPicture::level), 4);
  }
}

TEST(IdentifyVolumes, EveryPictureHasItsSolidOnceAmongDifferentOnes) {
  using namespace identify_volumes;
  EXPECT_EQ(Count(Shapes()), 9);
  // Buttons per level. The largest board needs six different solids, which the nine shapes can
  // supply.
  constexpr int kButtons[] = {3, 4, 6};
  for (int draw = 0; draw < kDraws; ++draw) {
    for (const VolumePicture& picture : Pictures()) {
      for (int level = 0; level < 3; ++level) {
        const std::vector<std::string> solids = ButtonsFor(level, picture.solid);
        ASSERT_EQ(Count(solids), kButtons[level]);
        EXPECT_EQ(std::ranges::count(solids, picture.solid), 1);
        EXPECT_EQ(Count(std::set(solids.begin(), solids.end())), Count(solids));
      }
    }
  }
}

struct Quiz {
  std::string slug;
  std::string card;
};

class ShapeQuizzes : public testing::TestWithParam<Quiz> {};

// A miss is recorded under the shape asked, not the one tapped.
TEST_P(ShapeQuizzes, AMissCountsAgainstTheShapeAsked) {
  drive::AppDriver driver;
  drive::Play play(driver, GetParam().slug, true);
  // The expected entry has two attempts and one success: the miss and the right answer share the
  // record of the shape asked.
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{
                           GetParam().card, play.Find<kit::PictureQuiz>().current.answer, 2, 1}));
}

// Taps on the other buttons while a right answer is celebrated are not answers.
TEST_P(ShapeQuizzes, ARightTapLocksTheOtherButtonsAtOnce) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, GetParam().slug);
  drive::Play play(driver, GetParam().slug, false);
  const kit::PictureQuiz& game = play.Find<kit::PictureQuiz>();
  driver.Until([&] { return game.IsAsking(); }, "the question");
  // The wrong cards' positions are taken before the right tap, so the later taps land where those
  // cards stood during the question.
  std::vector<Vec2> others;
  for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
    if (!card->IsCorrect()) others.push_back(drive::Driver::PointOn(card->object));
  }
  for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
    if (card->IsCorrect()) driver.Tap(card->object);
  }
  for (const Vec2& other : others)
    driver.TapAt(other);
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  ASSERT_EQ(cards.size(), 1u);
  ASSERT_EQ(cards[0].options.size(), 1u);
  // Had a later tap counted, there would be a second option or more than one attempt here.
  EXPECT_EQ(cards[0].options[0].attempts, 1);
  EXPECT_EQ(cards[0].options[0].success, 1);
}

INSTANTIATE_TEST_SUITE_P(Music, ShapeQuizzes,
                         testing::Values(Quiz{"VIS_KIN_Identify_Patterns_1", "UAC_RCVPR"},
                                         Quiz{"VIS_KIN_Identify_Volumes_1", "UAC_RCVPRV"}));

}  // namespace
}  // namespace brinko::music
