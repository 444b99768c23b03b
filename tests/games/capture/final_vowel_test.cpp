/*
 * Answers once, lets the time of a capture level run out, and checks that the same level begins
 * again with its right bubbles restored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/templates/capture/capture_game.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::capture {
namespace {

TEST(Capture, WhenTimeRunsOutTheLevelStartsOverWithAFullSphere) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Capture_Final_Syllable_2", false);
  drive::AnswerOnce(play);
  const auto& game = play.Find<CaptureGame>();
  // An empty bubble list marks the end of the level's time; only then does waiting for canShoot
  // mean the restarted level.
  driver.Until([&] { return game.addedObjects.empty(); }, "the time to run out", 140);
  driver.Until([&] { return game.canShoot; }, "the level");
  // Levels count from 0, so this is still the first one.
  EXPECT_EQ(game.CurrentLevel(), 0);
  EXPECT_EQ(std::ranges::count_if(game.addedObjects,
                                  [](const auto& bubble) { return bubble->rightAnswer; }),
            3);
}

}  // namespace
}  // namespace brinko::capture
