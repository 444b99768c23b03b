/*
 * Checks the plan of faces and the sets of half-face buttons as plain functions, then plays the
 * game through the driver to see what it logs and how it changes faces. The plan decides which
 * emotion is asked; the buttons are then made for that emotion and for the level's number of
 * choices.
 */
#include "games/social/emotion_face/emotion_face.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/kit/dealer.h"
#include "platform/base/random.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::emotion_face {
namespace {

using drive::LoggedAnswer;
using social::HalfFace;
using social::kFaceExpressions;
using social::UpperName;
using testing::ElementsAre;
using Game = Challenge_INTRA_VIS_1_Creation_Emotions;
constexpr char kSlug[] = "INTRA_VIS_1_Creation_Emotions";

TEST(EmotionFace, TheFacesShowEveryEmotionOnceAndThenNoneTwiceInARow) {
  // Many seeds, because a single shuffle could avoid a repeat by luck.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    const std::vector<FaceExpression> plan = PlanFaces();
    ASSERT_EQ(plan.size(), 9u);
    EXPECT_EQ(std::set(plan.begin(), plan.begin() + 6).size(), 6u);
    // The first six differ among themselves and so do the last three, so the seam between them is
    // the only place where an emotion could follow itself.
    EXPECT_NE(plan[6], plan[5]) << seed;
    EXPECT_EQ(std::set(plan.begin() + 6, plan.end()).size(), 3u) << seed;
  }
}

TEST(EmotionFace, OnlyTheAskedHalvesFitAndNoOtherEmotionShowsTwice) {
  for (const FaceExpression asked : kFaceExpressions) {
    for (const int count : Game::kButtonsByLevel) {
      SCOPED_TRACE(testing::Message() << UpperName(asked) << " " << count);
      const std::vector<HalfButton> buttons = ButtonsFor(asked, count);
      ASSERT_EQ(static_cast<int>(buttons.size()), count);
      std::set<std::string> fitting;
      std::set<std::string> others;
      for (const HalfButton& button : buttons) {
        // Fitting halves are named after their place on the face, all others after their emotion;
        // the name alone tells them apart.
        if (button.name == "FaceTop" || button.name == "FaceBottom") {
          fitting.insert(button.name + " " + button.picture);
          continue;
        }
        EXPECT_NE(button.name, UpperName(asked));
        others.insert(button.name);
        // The button's name is turned back into its emotion by comparing it with `UpperName` of
        // each one, to learn which two pictures it may carry.
        const FaceExpression shown = *std::ranges::find(kFaceExpressions, button.name, UpperName);
        EXPECT_TRUE(button.picture == HalfFace(shown, true) ||
                    button.picture == HalfFace(shown, false));
      }
      // A `std::set` is sorted, so the bottom half comes before the top one.
      EXPECT_THAT(fitting, ElementsAre("FaceBottom " + HalfFace(asked, false),
                                       "FaceTop " + HalfFace(asked, true)));
      // A repeated emotion would make this set smaller: 6 buttons need 4 different others. It also
      // leaves room for just two fitting buttons, which the set above cannot show, as it merges
      // doubles.
      EXPECT_EQ(static_cast<int>(others.size()), count - 2);
    }
  }
}

TEST(EmotionFace, EveryDropOnTheFaceCountsForTheAskedEmotion) {
  drive::AppDriver driver;
  drive::Play play(driver, kSlug, true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const FaceExpression asked = play.Find<Game>().currentOption;
  // Indexed by the value of `FaceExpression`, so the order here must follow that enum.
  constexpr std::string_view kCards[] = {"UAC_CMEGF", "UAC_CMEGT",  "UAC_CMEGI",
                                         "UAC_CMEGS", "UAC_CMEGTE", "UAC_CMEGA"};
  // One matcher means exactly one logged answer for the whole face, not one for each half.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{std::string(kCards[static_cast<int>(asked)]),
                                                std::string(UpperName(asked)), 2, 1}));
}

TEST(EmotionFace, AFinishedFaceIsTakenDownBeforeTheNextOneIsBuilt) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.IsWaitingForNext(); }, "the first face");
  // A copy, because `game` is a live reference whose `currentOption` changes with the next face.
  const FaceExpression first = game.currentOption;
  // Waiting for a different emotion is enough to recognise the second face, since the plan never
  // asks the same one twice in a row.
  drive::PlayUntil(
      play, [&] { return game.IsAsking() && game.currentOption != first; }, "the second face");
  // The second face is already being asked but nothing has been dropped on it, so any child left
  // here would belong to the first.
  for (const Ref<Object>& half : {game.faceTop, game.faceBottom}) {
    EXPECT_EQ(half->ChildCount(), 0) << half->name;
  }
  EXPECT_TRUE(game.currentFaceParts.empty());
}

}  // namespace
}  // namespace brinko::emotion_face
