/*
 * Plays the firefighters game through the app driver and checks its timed phases, the putting out
 * of one fire spot and the water tank. Open enters the activity and waits until the game is
 * playing, so each test starts from a running round. The tests then write the clock, health or
 * water directly, which reaches an edge case without playing up to it.
 */
#include "games/nature/firefighters/firemans.h"

#include <gmock/gmock.h>

#include "challenges/cards/card_rows.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::NAT_VIS_Firemans_1 {
namespace {

using Game = Challenge_NAT_VIS_Firemans_1;

struct Open {
  drive::AppDriver driver;
  Game* game = nullptr;

  Open() {
    drive::EnterActivity(driver, "NAT_VIS_Firemans_1");
    // The game is looked up after the activity is entered, and the pointer is good for as long as
    // its scene is.
    game = FindComponent<Game>().Get();
    driver.Until([&] { return game->gameState == Game::STATES::playing; }, "the play");
  }
};

TEST(Firemans, ALongFrameStepsThroughEveryPhaseInTurnAndTheGameStillEnds) {
  Open open;
  Game& game = *open.game;
  EXPECT_GT(game.timeLeft, 120);
  EXPECT_EQ(game.phase, 1);
  // One tick leaves 30 on the clock, so the phase has to go from 1 to 4 inside a single call.
  game.Tick(game.timeLeft - 30);
  EXPECT_EQ(game.phase, 4);
  // The third step lit every spot.
  EXPECT_TRUE(
      std::ranges::all_of(game.fFire->fireSpots, [](const auto& spot) { return spot->Burns(); }));
  // One more than the 30 left, so the clock passes zero and the last phase and the end come in the
  // same tick.
  game.Tick(31);
  EXPECT_EQ(game.gameState, Game::STATES::end);
  EXPECT_EQ(game.phase, 5);
  open.driver.Until([] { return Scenes::Current() != "Challenge_NAT_VIS_Firemans_1"; }, "the end",
                    60);
  // It keeps no cards.
  EXPECT_EQ(FindCardRows("NAT_VIS_Firemans_1"), nullptr);
}

TEST(Firemans, AFireAtNoHealthGoesOutOnTheNextContactAndCountsOnce) {
  Open open;
  Game& game = *open.game;
  FireSpot& spot = *game.fFire->fireSpots.front();
  spot.StartFire();
  // With 1 left, the first contact brings health to 0 but the spot still burns; the second puts it
  // out, refills its health and scores.
  spot.currentHealth = 1;
  spot.Fight();
  EXPECT_EQ(spot.currentHealth, 0);
  EXPECT_TRUE(spot.Burns());
  const int before = game.score;
  spot.Fight();
  EXPECT_FALSE(spot.Burns());
  EXPECT_EQ(spot.currentHealth, spot.health);
  EXPECT_EQ(game.score, before + 1);
  // A contact with a spot that is already out must not score again.
  spot.Fight();
  EXPECT_EQ(game.score, before + 1);
}

TEST(Firemans, ADryTankGivesNoWaterUntilTheFingerIsLifted) {
  Open open;
  Game& game = *open.game;
  FiremansWater& water = *game.fWater;
  const Vec2 middle = Screen::Size() / 2.0f;
  open.driver.Press(middle);
  open.driver.Wait(0.2f);
  EXPECT_TRUE(water.Spraying());
  water.currentWaterAmount = 0;
  open.driver.Wait(0.2f);
  EXPECT_TRUE(water.hasted);
  EXPECT_FALSE(water.Spraying());
  // The tank is full again but the finger is still down, so it is hasted, not the amount, that
  // holds the water back.
  water.currentWaterAmount = water.totalWaterAmount;
  open.driver.Wait(0.5f);
  EXPECT_FALSE(water.Spraying());
  open.driver.Release();
  open.driver.Wait(0.2f);
  EXPECT_FALSE(water.hasted);
  open.driver.Press(middle);
  open.driver.Wait(0.2f);
  EXPECT_TRUE(water.Spraying());
  open.driver.Release();
}

}  // namespace
}  // namespace brinko::NAT_VIS_Firemans_1
