#include "games/art/pattern_trace/pattern_trace.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/cards/card_rows.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/word_objects.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/funny_dots.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/find.h"
#include "platform/ui/queries.h"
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
    cards.push_back(std::string(road.card));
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
      for (const char* folder : {"goals", "snacks"})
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
  // Stars fly from the end of the road.
  driver.Wait(0.2f);
  const std::vector<Ref<Image>> stars = game.uiParticleSystem->object->GetAllInChildren<Image>();
  EXPECT_FALSE(stars.empty());
  EXPECT_TRUE(std::ranges::any_of(
      stars, [](const Ref<Image>& star) { return Ui::IsDrawn(*star->object); }));
  // The walk reaches the goal, and the next attempt follows.
  driver.Until(
      [&] {
        return game.currentCurveExp->animationState == ExperienceInCurve::AnimStateEIC::complete;
      },
      "the goal");
  EXPECT_EQ(game.ppCurrent, Count(game.strokePath) - 2);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// The animal eats what it meets on its walk alone: a snack by it while it waits, or once it has
// arrived, stays.
TEST(PatternTrace, TheAnimalEatsTheSnacksOfItsRoadOnlyWhileItWalks) {
  drive::AppDriver driver;
  drive::Play play(driver, "KIN_VIS_Pattern_Trace_1", false);
  drive::EnterActivity(driver, "KIN_VIS_Pattern_Trace_1");
  const Game& game = play.Find<Game>();
  const Object& snacks = *game.funnyDots->dotsContainer;
  const auto live = [&] {
    return std::ranges::count_if(snacks.Children(),
                                 [](Object* snack) { return !snack->IsDoomed(); });
  };
  const auto snackByTheAnimal = [&] {
    Object& snack = const_cast<Object&>(snacks).AddRectChild("Snack");
    snack.SetPosition(game.animal->object->Position());
    return Ref<Object>(snack);
  };
  drive::PlayUntil(play, [&] { return game.IsTracing(); }, "the road");
  const Ref<Object> waiting = snackByTheAnimal();
  driver.Wait(0.2f);
  ASSERT_TRUE(waiting && !waiting->IsDoomed());
  waiting->Destroy();
  drive::PlayUntil(
      play,
      [&] {
        return game.currentCurveExp->animationState == ExperienceInCurve::AnimStateEIC::moving;
      },
      "the walk");
  EXPECT_GT(live(), 3);
  // The last snack may be eaten well before the goal, and its sound be over by then.
  bool heard = false;
  driver.Until(
      [&] {
        heard = heard || game.eating->IsPlaying();
        return game.currentCurveExp->animationState == ExperienceInCurve::AnimStateEIC::complete;
      },
      "the goal");
  EXPECT_EQ(live(), 0) << "every snack on the road is eaten";
  EXPECT_TRUE(heard) << "the animal is heard eating on its walk";
  const Ref<Object> arrived = snackByTheAnimal();
  driver.Wait(0.2f);
  EXPECT_TRUE(arrived && !arrived->IsDoomed());
}

// Each animal walks under the number its road gives, and plays its goal move even from the walk.
TEST(PatternTrace, EachAnimalsFigureWalksAndReachesItsGoalWithTheMovesOfItsRoad) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "KIN_VIS_Pattern_Trace_1");
  driver.Wait(0.5f);
  const Game& game = *FindComponent<Game>();
  struct Row {
    std::string_view road, walk, goal;
  };
  const Row rows[] = {{"flat_1", "p_dog_walk", "p_dog_woof"},
                      {"flat_2", "cat_walk", "cat_scratch"},
                      {"square_1", "walk_road", "jump"},
                      {"saw_1", "hop_road", "jump"},
                      {"sine_1", "fish_swim_road", "fish_move_circle_1"},
                      {"sine_3", "shark_swim_road", "shark_eat"}};
  Object& stage = Object::Create("Stage");
  for (const Row& row : rows) {
    const Road& road = *std::ranges::find(Roads(), row.road, &Road::name);
    const ExperienceInCurve& attempt = road.attempts.front();
    SCOPED_TRACE(attempt.id);
    Object& figure =
        WordObjects::CreateExperience(attempt.id, {.vfs = &game.vfs, .container = stage});
    const Ref<Animator> animator = figure.GetInChildren<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FALSE(figure.GetAllInChildren<MeshRenderer>().empty());
    WordObjects::AnimateExperience(figure, attempt.animationId, false);
    driver.Wait(0.5f);
    EXPECT_TRUE(animator->IsInState(row.walk));
    // It keeps walking for as long as the road lasts.
    driver.Wait(4);
    EXPECT_TRUE(animator->IsInState(row.walk));
    WordObjects::AnimateExperience(figure, attempt.animationIdGoal, false);
    driver.Wait(0.3f);
    EXPECT_TRUE(animator->IsInState(row.goal));
  }
  stage.Destroy();
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST(PatternTrace, TheAnimalWaitsOnScreenTurnedAsItsRoadSaysAndThenTurnsAlongTheRoad) {
  // Each seed's run takes its own road: the dog's flat one, which starts and ends by the edges of
  // a phone, the cat's, whose goal stands below its end, by the level bar, and the monkey's square
  // wave.
  struct Row {
    uint64_t seed;
    std::string road;
    float rotation;
    size_t ways;
  };
  const Row rows[] = {{1, "flat_1", 90, 1}, {2, "flat_2", 180, 1}, {3, "square_1", 140, 3}};
  for (const auto& [seed, road, rotation, wayCount] : rows) {
    for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
      SCOPED_TRACE(road);
      drive::AppDriver driver({.driver = {.screen = screen, .seed = seed}});
      drive::Play play(driver, "KIN_VIS_Pattern_Trace_1", false);
      drive::EnterActivity(driver, "KIN_VIS_Pattern_Trace_1");
      const Game& game = play.Find<Game>();
      drive::PlayUntil(play, [&] { return game.IsTracing(); }, "the road");
      ASSERT_EQ(game.selectedOption, road);
      ASSERT_TRUE(game.obj3d);
      const Rect area = Ui::ScreenRect(*game.playArea);
      // Each stands by its end of the road, clear of the banner and the level bar, and leaves the
      // end in sight.
      const std::pair<Ref<Image>, Vec2> ends[] = {{game.animal, game.strokePath.front()},
                                                  {game.expGoalImage, game.strokePath.back()}};
      for (const auto& [picture, end] : ends) {
        const Rect rect = Ui::ScreenRect(*picture->object);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(rect.min, area.min - 0.5f)) &&
                    glm::all(glm::lessThanEqual(rect.Max(), area.Max() + 0.5f)))
            << picture->object->name << " on a screen " << screen.pixels.x << " wide";
        const Vec2 endOnScreen(const_cast<DynamicFreeTracing&>(*game.dynamic).Canvas2World(end));
        EXPECT_FALSE(rect.Contains(endOnScreen)) << picture->object->name;
      }
      const auto turnedBy = [&](float degrees) {
        return std::abs(glm::dot(game.obj3d->LocalRotation(), FromEuler({0, degrees, 0}))) > 0.999f;
      };
      EXPECT_TRUE(turnedBy(rotation));
      // A touch on the waiting animal says its name.
      driver.Until([&] { return !game.audioSource->IsPlaying(); }, "quiet");
      driver.Tap(game.animal->object);
      EXPECT_TRUE(game.audioSource->IsPlaying());

      drive::PlayUntil(
          play,
          [&] {
            return game.currentCurveExp->animationState == ExperienceInCurve::AnimStateEIC::moving;
          },
          "the walk");
      // Where the road has run one way for a while, the animal faces that way.
      const auto heading = [&](int at) {
        const Vec2 way = game.strokePath[at + 1] - game.strokePath[at];
        return glm::degrees(std::atan2(way.x, way.y));
      };
      const auto steady = [&](int at) {
        if (at < 6 || at + 1 >= Count(game.strokePath)) return false;
        for (int back = at - 6; back < at; ++back) {
          if (std::abs(std::remainder(heading(back) - heading(at), 360.0f)) > 1) return false;
        }
        return true;
      };
      std::set<int> ways;
      driver.Until(
          [&] {
            const int at = game.ppCurrent;
            if (steady(at) && ways.insert(static_cast<int>(std::round(heading(at)))).second)
              EXPECT_TRUE(turnedBy(heading(at))) << "towards " << heading(at) << " at " << at;
            return game.currentCurveExp->animationState != ExperienceInCurve::AnimStateEIC::moving;
          },
          "the goal");
      // A square wave goes down, to the right and up.
      EXPECT_GE(ways.size(), wayCount);
      EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace brinko::art
