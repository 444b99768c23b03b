/*
 * Checks the values game at two depths. The first tests read its tables and move a single ant in a
 * bare world, with no app running. The later ones start the app through a driver, let a player
 * play on until a condition holds, and then read the answer log, the game's own counters or the
 * leaves on screen.
 */
#include "games/social/values/values.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::values {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_INTER_VIS_Values_Positive_Negative_1;
constexpr char kSlug[] = "INTER_VIS_Values_Positive_Negative_1";

TEST(Values, BothListsBeginWithTheSameGoodValuesAndNameEachValueOnce) {
  struct Row {
    bool edition;
    int positive;
    int negative;
  };
  const std::vector<ValueWord> usual = WordList(false);
  // The usual list holds 17 + 16 = 33 words, the edition's 20 + 12 = 32.
  for (const Row& row : {Row{false, 17, 16}, Row{true, 20, 12}}) {
    const std::vector<ValueWord> words = WordList(row.edition);
    std::set<std::string> ids;
    int positive = 0;
    for (const ValueWord& word : words) {
      ids.insert(word.id);
      positive += word.positive;
      EXPECT_EQ("value_" + VoiceOf(word), word.id);
    }
    // The set drops repeats, so the sizes match only if no id occurs twice.
    EXPECT_EQ(ids.size(), words.size());
    EXPECT_EQ(positive, row.positive);
    EXPECT_EQ(static_cast<int>(words.size()) - positive, row.negative);
    // 17 is the whole good part of the usual list; the edition's three further good values must
    // come after it.
    for (int i = 0; i < 17; ++i) {
      EXPECT_EQ(words[i].id, usual[i].id);
      EXPECT_TRUE(words[i].positive);
    }
  }
}

TEST(Values, EveryPathWindsFromAnEdgeOfTheBoardToTheNestAboveTheLevelBar) {
  // Half of an ant, 36 high, on the shortest board, 255 high: lower, it and its leaf would lie
  // over the level bar under the board.
  constexpr float kLowest = 18.0f / 255;
  for (int path = 0; path < 3; ++path) {
    const std::span<const Vec2> points = PathOf(path);
    const Vec2 start = points.front();
    // A start within the board's sides must lie below 36/255, about 0.14 of its height.
    EXPECT_TRUE(start.x < 0 || start.x > 1 || start.y < 2 * kLowest) << path;
    EXPECT_EQ(points.back(), Vec2(0.5f, 0.78f)) << path;
    for (const Vec2& point : points)
      EXPECT_GE(point.y, kLowest) << path;
  }
}

class AntReuse : public testing::Test {
 protected:
  AntReuse() {
    Object& body = Object::Create("Body", ant.object);
    body.MakeRect();
    world.Step();
  }

  // Declared before the ant, since members are built in this order and the world must exist when
  // the ant's object is created.
  World world;
  Ant& ant = Object::Create("Ant").Add<Ant>();
};

TEST_F(AntReuse, AnAntSentAgainWalksAtItsOwnPaceWhateverItsLastWalkLeftItAt) {
  const std::vector<Vec3> path = {Vec3(0), Vec3(10, 0, 0)};
  ant.Set(path, {}, {}, {});
  ant.Stop();
  world.StepSeconds(0.5f);
  EXPECT_EQ(ant.object->LocalPosition().x, 0);
  ant.Continue(3);
  ant.Set(path, {}, {}, {});
  ant.Stop();
  // This last Set has to undo both the Stop and the pace that Continue(3) left behind.
  ant.Set(path, {}, {}, {});
  world.StepSeconds(0.5f);
  EXPECT_NEAR(ant.object->LocalPosition().x, 10 * 0.5f * Ant::kSpeed, 0.3f);
}

TEST(Values, ALeafPulledOrLetInIsRecordedOnTheOneQuestion) {
  drive::AppDriver driver;
  drive::Play play(driver, kSlug, true);
  // Both tries fall on the same question, so they add up in one entry: two attempts, one success.
  EXPECT_THAT(drive::AnswerOnce(play),
              ElementsAre(LoggedAnswer{"UAC_VAPSO1", "UNIQUE_OPTION", 2, 1}));
}

TEST(Values, OneSpawnerSendsTheAntsOfALevel) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(
      play, [&] { return game.CurrentLevel() == 1 && game.IsAsking(); }, "the second level");
  const int sent = game.antsSent;
  // The first ant goes at once, and then one each interval.
  driver.Wait(3.5f * static_cast<float>(game.spawnInterval));
  // Sends one interval apart fit at most four times into 3.5 intervals, at 0, 1, 2 and 3; a second
  // spawner would about double that.
  EXPECT_LE(game.antsSent - sent, 4);
}

TEST(Values, OnThePhoneEveryLeafWordStaysWhollyOnTheScreen) {
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  int looked = 0;
  drive::PlayUntil(
      play,
      [&] {
        // The check runs inside the stop condition, so leaves are measured again and again while
        // the play goes on.
        for (Object* leaf : game.leafModel->Parent()->Children()) {
          if (!leaf->IsActive()) continue;
          if (!drive::SeenRect(*leaf)) continue;
          // The whole of it, not only what the screen's sides leave of it.
          const Rect whole = Ui::ScreenRect(*leaf);
          ++looked;
          EXPECT_GE(whole.min.x, -1) << leaf->name;
          EXPECT_LE(whole.Max().x, kPhoneScreen.pixels.x + 1) << leaf->name;
        }
        return game.CurrentLevel() == 2;
      },
      "the third level");
  // Without this the test would pass even if no leaf had ever been seen.
  EXPECT_GT(looked, 0);
}

}  // namespace
}  // namespace brinko::values
