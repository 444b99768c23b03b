/*
 * Checks the flights and cloud words of the flock game as plain tables, then flies the game itself
 * through the drive player. The two driven tests wait for the game to reach a state before they
 * act, then read the birds' places in the sky or count those that are active. Levels count from
 * zero, so level 1 is the second flight.
 */
#include "games/social/flock/flock.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::flock {
namespace {

using Game = Challenge_INTER_KIN_Lead_Flock_1;
constexpr char kSlug[] = "INTER_KIN_Lead_Flock_1";

TEST(Flock, EachFlightHasMoreBirdsAndStartsWithItsPowerBarHalfFull) {
  const int birds[] = {3, 5, 7};
  for (int level = 0; level < 3; ++level) {
    const Flight& flight = FlightOf(level);
    EXPECT_EQ(static_cast<int>(flight.places.size()), birds[level]);
    EXPECT_EQ(flight.places.front(), Vec2(0));
    EXPECT_EQ(flight.barStart * 2, flight.barMaximum);
    // Every bird flies behind the leader, and no two share a place.
    std::set<std::pair<float, float>> places;
    // Exact pairs in a set: two birds given the same place would leave it smaller than the list.
    for (const Vec2& place : flight.places) {
      EXPECT_LE(place.y, 0);
      places.insert({place.x, place.y});
    }
    EXPECT_EQ(places.size(), flight.places.size());
  }
  EXPECT_GT(FlightOf(2).speed, FlightOf(1).speed);
}

TEST(Flock, GoodCloudsSmileAndBadOnesDoNot) {
  EXPECT_EQ(GoodWords().size(), 13u);
  EXPECT_EQ(BadWords().size(), 11u);
  for (const CloudWord& word : GoodWords())
    EXPECT_TRUE(word.expression.starts_with("happy")) << word.id;
  for (const CloudWord& word : BadWords())
    EXPECT_FALSE(word.expression.starts_with("happy")) << word.id;
}

TEST(Flock, TheOthersStringOutBehindTheHeldLeaderAndGoBackWhenItIsLetGo) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  const Game& game = drive::Play(driver, kSlug, false).Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the play button");
  driver.Tap(game.playButton);
  // The first flight has three birds, so index 2 is the last one to wait for.
  driver.Until([&] { return game.IsPlaying() && game.birdList[2]->isReady; }, "the flock");
  const Vec2 from = drive::Driver::PointOn(game.birdList[0]->object);
  driver.Press(from);
  driver.MoveTo(from + Vec2(Screen::Width() * 0.25f, 0), 0.3f);
  // Time for the followers to catch up with the leader, which was dragged a quarter of the screen
  // in 0.3 seconds.
  driver.Wait(3);
  for (int i = 1; i < 3; ++i) {
    const Vec2 ahead = game.birdList[i - 1]->SkyPosition();
    const Vec2 here = game.birdList[i]->SkyPosition();
    EXPECT_NEAR(here.x, ahead.x, 0.3f) << i;
    // Each bird trails the one ahead of it, not the leader: 1.5 lower each time, so the third
    // hangs about 3 below the leader.
    EXPECT_NEAR(here.y, ahead.y - 1.5f, 0.3f) << i;
  }
  EXPECT_GT(game.birdList[0]->SkyPosition().x, 1);
  driver.Release();
  driver.Wait(4);
  for (int i = 0; i < 3; ++i) {
    // The leader is checked too: once let go, it returns to its own place at the origin.
    EXPECT_NEAR(glm::length(game.birdList[i]->SkyPosition() - FlightOf(0).places[i]), 0, 0.2f);
  }
}

TEST(Flock, AFlightRecordsNothingAndTheNextHasMoreBirds) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(
      play, [&] { return game.CurrentLevel() == 1 && game.IsPlaying(); }, "the second flight");
  EXPECT_THAT(drive::LoggedAnswers(), testing::IsEmpty());
  // Only active birds count as flying, whatever the length of the list.
  int flying = 0;
  for (const Ref<Bird>& bird : game.birdList)
    flying += bird->object->IsActive();
  EXPECT_EQ(flying, 5);
}

}  // namespace
}  // namespace brinko::flock
