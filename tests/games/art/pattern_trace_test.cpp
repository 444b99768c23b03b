#include "games/art/pattern_trace/pattern_trace.h"

#include <gmock/gmock.h>

#include "challenges/cards/card_rows.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/funny_dots.h"
#include "platform/scene/find.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::art {
namespace {

using Game = Challenge_KIN_VIS_Pattern_Trace_1;

TEST(PatternTrace, EveryRoadHasItsFileItsPicturesAndThreeAttemptsToEachLevel) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "KIN_VIS_Pattern_Trace_1");
  driver.Wait(0.5f);
  const Game& game = *FindComponent<Game>();
  std::vector<std::string> cards;
  for (const Road& road : Roads()) {
    SCOPED_TRACE(road.name);
    cards.push_back(road.card);
    EXPECT_TRUE(game.vfs.Get<Sprite>("textures/" + road.name));
    for (int level = 1; level <= Count(road.wins); ++level) {
      EXPECT_EQ(std::ranges::count(road.attempts, level, &ExperienceInCurve::level), 3);
    }
    for (const ExperienceInCurve& attempt : road.attempts) {
      const std::optional<Pattern> pattern =
          LetterPaths::LoadPattern("Challenges/Patterns/Roads/" + attempt.pattern);
      ASSERT_TRUE(pattern) << attempt.pattern;
      ASSERT_EQ(pattern->size(), 1u);
      // Ten samples a segment, and the last point.
      EXPECT_EQ((pattern->front().size() - 1) % 10, 0u);
      for (const Vec2& point : pattern->front()) {
        EXPECT_GE(std::min(point.x, point.y), 0);
        EXPECT_LE(std::max(point.x, point.y), 1);
      }
      EXPECT_TRUE(game.vfs.Get<Sprite>("textures/" + attempt.pattern)) << attempt.pattern;
      for (const char* folder : {"animals", "goals", "snacks"})
        EXPECT_TRUE(game.vfs.Get<Sprite>(fmt::format("textures/{}/{}", folder, attempt.id)));
      EXPECT_TRUE(game.soundsVfs.Get<AudioClip>(attempt.id));
    }
  }
  // The third attempt of a flat road is judged at 0.08, the shark's at 0.09.
  EXPECT_FLOAT_EQ(Roads()[0].attempts[2].maxError, 0.08f);
  EXPECT_FLOAT_EQ(Roads()[5].attempts[2].maxError, 0.09f);
  EXPECT_EQ(Roads()[3].attempts[9].pattern, "saw_4");
  std::vector<std::string> table;
  for (const UniqueCardRow& row : FindCardRows("KIN_VIS_Pattern_Trace_1")->unique)
    table.push_back(row.id);
  EXPECT_EQ(table, cards);
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

TEST(PatternTrace, AWrongStrokeRecordsTheRoadAndAFinishedOneSendsTheAnimalOnItsWay) {
  drive::AppDriver driver;
  drive::Play play(driver, "KIN_VIS_Pattern_Trace_1", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  EXPECT_THAT(answers, testing::ElementsAre(drive::LoggedAnswer{"UAC_PT1", "flat_1", 2, 1}));
  EXPECT_EQ(game.currentCurveExp->animationState, ExperienceInCurve::AnimStateEIC::moving);
  // The walk reaches the goal, and the next attempt follows.
  driver.Until(
      [&] {
        return game.currentCurveExp->animationState == ExperienceInCurve::AnimStateEIC::complete;
      },
      "the goal");
  EXPECT_EQ(game.ppCurrent, Count(game.strokePath) - 2);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brinko::art
