#include "games/nature/ocean/ocean.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "challenges/widgets/cameras/look_round_hint.h"
#include "core/coins_controller.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::NAT_KIN_Recycle_Ocean_1 {
namespace {

using Game = Challenge_NAT_KIN_Recycle_Ocean_1;

/// The answers on the card, as successes and attempts.
std::pair<int, int> Answers() {
  for (const auto& card :
       ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data) {
    for (const auto& question : card.options) {
      EXPECT_EQ(card.card_slug, "UAC_RITOX");
      EXPECT_EQ(question.name, "collected_in_time");
      return {question.success, question.attempts};
    }
  }
  return {0, 0};
}

struct Dive {
  drive::AppDriver driver;
  drive::Play play{driver, "NAT_KIN_Recycle_Ocean_1", false};
  Game* game = nullptr;

  explicit Dive(ScreenShape screen = kTabletScreen) : driver({.driver = {.screen = screen}}) {
    drive::EnterActivity(driver, play.slug);
    game = FindComponent<Game>().Get();
  }
  /// Plays until the condition holds.
  void PlayUntil(const std::function<bool()>& condition, std::string_view what) {
    const drive::Move& move = drive::Player::For(play.slug);
    driver.Until(
        [&] {
          if (condition()) return true;
          move(play);
          return condition();
        },
        what, 400);
  }
};

TEST(Ocean, ADrowningCountsOnceAndANewDiveStartsAtTheSeabedBasketAndCanStillBeWon) {
  Dive dive;
  Game& game = *dive.game;
  dive.PlayUntil([&] { return game.totalWasteCollected == 2; }, "two pieces");
  EXPECT_EQ(Answers(), std::pair(2, 2));
  // A coin for each piece.
  EXPECT_EQ(CoinsController::Instance().coinsWon, 2);
  game.timerCooldown = 0.01f;
  dive.driver.Until([&] { return game.playButton->object->IsActive(); }, "the play button", 30);
  EXPECT_EQ(Answers(), std::pair(2, 3));

  dive.PlayUntil([&] { return game.timesPlayed == 2 && game.gyroOn; }, "a new dive");
  EXPECT_EQ(game.level, 0);
  EXPECT_FALSE(game.Rescuing());
  dive.PlayUntil([&] { return game.Complete() && !game.cleaningBasket; }, "ten pieces");
  // Once the last basket is emptied there is no clock to run out and no animal to free.
  EXPECT_FALSE(game.OxygenRunning());
  EXPECT_FALSE(game.Rescuing());
  dive.driver.Until([] { return Scenes::Current() != "Challenge_NAT_KIN_Recycle_Ocean_1"; },
                    "the end", 60);
}

TEST(Ocean, APieceThatLandsAfterTheAirRunsOutCountsForNothing) {
  Dive dive;
  Game& game = *dive.game;
  dive.PlayUntil([&] { return game.totalWasteCollected == 1; }, "a piece");
  const std::pair<int, int> before = Answers();
  const int coins = CoinsController::Instance().coinsWon;
  game.oxygenEmpty = true;
  game.CorrectAnswer(*game.wasteObjects.back());
  EXPECT_EQ(Answers(), before);
  EXPECT_EQ(CoinsController::Instance().coinsWon, coins);
  EXPECT_EQ(game.totalWasteCollected, 1);
}

class OceanOnScreen : public testing::TestWithParam<ScreenShape> {};

// Without a gyroscope, once the dive starts a piece on the seabed lies in view where a finger can
// reach it, and a hand shows how dragging looks round, which goes once the view has turned.
TEST_P(OceanOnScreen, TheDiveStartsWithWasteInViewAndAHandThatShowsHowToLookRound) {
  Dive dive(GetParam());
  Game& game = *dive.game;
  dive.driver.Until([&] { return drive::IsReady(game.playButton->object); }, "the play button");
  dive.driver.Tap(game.playButton->object);
  dive.driver.Until([&] { return game.gyroOn; }, "the look round", 60);
  const Ref<LookRoundHint> hint = game.cameraEye->Get<LookRoundHint>();
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->Showing());
  // The waste has settled on the seabed.
  dive.driver.Wait(10);
  EXPECT_TRUE(std::ranges::any_of(game.wasteDragScr, [](const Ref<DragWasteObject>& piece) {
    return piece && !piece->isWasteOnAnimal && drive::TouchPoint(*piece->object);
  }));
  // Over the water, above the waste and the basket.
  const Vec2 water = Screen::Size() * Vec2(0.5f, 0.3f);
  dive.driver.DragAt(water, water + Vec2(Screen::Size().x / 3, 0));
  dive.driver.Wait(0.2f);
  EXPECT_FALSE(hint->Showing());
}

INSTANTIATE_TEST_SUITE_P(Screens, OceanOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace brinko::NAT_KIN_Recycle_Ocean_1
