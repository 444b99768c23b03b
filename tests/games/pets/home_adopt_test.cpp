/*
 * Checks the pet rescue game: its tables of lost pets and questions, its countdown, a second try
 * after the time runs out, and the map. The tables and the text helpers are static and are called
 * directly. The other tests enter the activity, let a Play walk to a given state, and then read
 * the game's fields. The map test goes further and draws frames itself, because the cost of
 * drawing is what it measures.
 */
#include "games/pets/home_adopt/home_adopt.h"

#include <gmock/gmock.h>

#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/widgets/touch/joystick.h"
#include "core/language.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_NAT_Home_Adopt_1;

TEST(HomeAdopt, EveryLostPetCanBeRescuedAndEachAnswerHasItsPictureAndVoice) {
  ASSERT_EQ(Game::LostPetRows().size(), 13u);
  std::set<std::string> ids;
  for (const Game::LostPetRow& row : Game::LostPetRows()) {
    EXPECT_TRUE(std::ranges::any_of(row.questions, [](const auto& q) { return q.points > 0; }));
    EXPECT_FALSE(Game::ModelsOf(row.kind).empty());
    for (const Game::LostPetQuestion& question : row.questions) {
      // Holds both ways: an answer worth nothing must have the prefix, and one with the prefix
      // must be worth nothing.
      EXPECT_EQ(question.points == 0, question.id.starts_with("bad_")) << question.id;
      ids.insert(question.id);
    }
  }
  // 24 good answers and 10 bad ones, some shared between pets.
  EXPECT_EQ(ids.size(), 34u);
  EXPECT_EQ(Game::ModelsOf("cat").size(), 7u);
  EXPECT_EQ(Game::ModelsOf("dog").size(), 10u);
}

TEST(HomeAdopt, TheCountdownStartsAtSixMinutes) {
  // Whole seconds are cut down and one is added: 58.2 gives 58 + 1 = 59, and 359 gives 360, which
  // is six minutes. So the last second reads 00:01, not 00:00.
  const std::pair<float, std::string_view> shown[] = {
      {359, "06:00"}, {59.5f, "01:00"}, {58.2f, "00:59"}, {0, "00:01"}};
  for (const auto& [seconds, text] : shown)
    EXPECT_EQ(Game::CountDown(seconds), text) << seconds;
}

TEST(HomeAdopt, TheMapSoundsAsItOpensAndAsItCloses) {
  EXPECT_EQ(Game::MapSound(true), "openmap");
  EXPECT_EQ(Game::MapSound(false), "closemap");
}

TEST(HomeAdopt, ANewTryStartsTheBarAfreshAndTheLanguageIsNeverChanged) {
  drive::AppDriver driver({.language = "PT"});
  drive::EnterActivity(driver, "VIS_NAT_Home_Adopt_1");
  drive::Play play(driver, "VIS_NAT_Home_Adopt_1", false);
  const Game& game = play.Find<Game>();
  // Waiting for inQuestion to clear as well lets the second rescue finish before the bar is read.
  drive::PlayUntil(play, [&] { return game.petsFound == 2 && !game.inQuestion; }, "two rescues");
  EXPECT_EQ(kit::BaseGame::LevelBar().infoLevels[0].wins, 2);
  // The time runs out.
  const_cast<Game&>(game).timeRemaining = 0.05f;
  // The time-out is awaited first; otherwise the clock of the old try, still running, could
  // satisfy the next wait.
  drive::PlayUntil(play, [&] { return game.btnTryAgain->object->IsActive(); }, "the time-out");
  drive::PlayUntil(play, [&] { return game.timerIsRunning; }, "the next try");
  EXPECT_EQ(game.petsFound, 0);
  EXPECT_EQ(kit::BaseGame::LevelBar().infoLevels[0].wins, 0);
  EXPECT_EQ(Language::Code(), "PT");
  drive::PlayUntil(play, [&] { return game.petsFound == 5 && !game.inQuestion; }, "five more");
  // Had the first try's two wins been kept, the bar would show 7.
  EXPECT_EQ(kit::BaseGame::LevelBar().infoLevels[0].wins, 5);
  EXPECT_EQ(Language::Code(), "PT");
}

// The map shows the town from above within its rounded panel, and paints it again only as the
// walker moves: the pets, which stir all the time, lie under their marks there and are left out.
TEST(HomeAdopt, TheMapStaysWithinItsPanelAndIsPaintedAgainOnlyAsTheWalkerMoves) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "VIS_NAT_Home_Adopt_1");
    drive::Play play(driver, "VIS_NAT_Home_Adopt_1", false);
    const Game& game = play.Find<Game>();
    drive::PlayUntil(
        play, [&] { return game.timerIsRunning && game.btnMap->object->IsActive(); }, "the walk");
    driver.Tap(game.btnMap->object);
    driver.Step(2);
    EXPECT_EQ(drive::PaintedPastCorners(*game.mapRaw->object, *game.cgMap->object->Get<Image>()),
              0u);
    // Pixels are summed over the frames, so a single repaint shows; triangles and draw calls keep
    // their peak, so the limits below apply to one frame and not to the run.
    const auto drawn = [&](int frames) {
      Frame::Stats sum;
      for (int frame = 0; frame < frames; ++frame) {
        driver.Step();
        Frame::Draw();
        sum.viewPixelsDrawn += Frame::LastStats().viewPixelsDrawn;
        sum.triangles = std::max(sum.triangles, Frame::LastStats().triangles);
        sum.drawCalls = std::max(sum.drawCalls, Frame::LastStats().drawCalls);
      }
      return sum;
    };
    EXPECT_EQ(drawn(60).viewPixelsDrawn, 0) << "while the walker stands";
    // The walker turns: its mark turns on the map, which is painted again, town and marks alone.
    // The walker's own eyes are shut meanwhile, so that what is drawn is the map's.
    const Vec2 centre = driver.PointOn(game.joystick->object);
    // The joystick is held off centre until the frames are drawn; letting go sooner would stop the
    // turning being measured.
    driver.Press(centre);
    driver.MoveTo(centre + Vec2(120, 0), 0.05f);
    game.walker->Get<Camera>()->SetEnabled(false);
    const Frame::Stats turning = drawn(30);
    // Opened again before the checks, so that the walker's camera is not left shut.
    game.walker->Get<Camera>()->SetEnabled(true);
    driver.Release();
    EXPECT_GT(turning.viewPixelsDrawn, 0);
    EXPECT_LT(turning.triangles, 45000);
    EXPECT_LT(turning.drawCalls, 100);
  }
}

}  // namespace
}  // namespace brinko::pets
