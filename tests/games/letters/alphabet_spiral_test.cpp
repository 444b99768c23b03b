/*
 * Drives the alphabet road from its countdown on and checks the order of the letters, the restart
 * after a fall, the turning speed and the rider's moves. Each test first calls UntilRiding, which
 * hands out the running game for writing, so that methods can be called directly instead of
 * through taps. The game belongs to the activity in the test's driver, so the reference is good
 * only while that driver lives.
 */
#include "games/letters/alphabet_spiral/alphabet_spiral.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::alphabet_spiral {
namespace {

using Game = Challenge_LIN_VIS_1_Alphabet_Spiral;

/// The game, once its countdown is over and the rider stands on the road.
Game& UntilRiding(drive::AppDriver& driver) {
  drive::Play play(driver, "LIN_VIS_1_Alphabet_Spiral", false);
  drive::EnterActivity(driver, play.slug);
  const auto& game = play.Find<Game>();
  // Playing alone is not enough: the jump and lane tests start from a rider on the ground.
  driver.Until(
      [&] { return game.gameStatus == GAME_STATUS::Playing && game.companionObject->isGrounded; },
      "the rider on the road");
  // Find gives a const game, while the tests set fields and call methods that change it.
  return const_cast<Game&>(game);
}

std::vector<std::string> FirstPass(Game& game) {
  // Goes back to the start of the alphabet, whatever the road has already used. GetChar turns
  // randomLetters on when the pass is over, which ends the loop; the letter of that last call is
  // still added, so "z" closes the list.
  game.ClearLetters();
  game.letterIndex = 0;
  game.randomLetters = false;
  std::vector<std::string> placed;
  while (!game.randomLetters)
    placed.push_back(game.GetChar()->name);
  return placed;
}

TEST(AlphabetSpiral, TheFirstPassPlacesTheAlphabetInOrderWithTheTildeInSpanishAlone) {
  for (const char* language : {"ES", "EN"}) {
    drive::AppDriver driver({.language = language});
    Game& game = UntilRiding(driver);
    const std::vector<std::string> placed = FirstPass(game);
    const bool spanish = std::string_view(language) == "ES";
    ASSERT_EQ(placed.size(), spanish ? 27u : 26u) << language;
    EXPECT_EQ(placed.front(), "a");
    // The letters a to n fill places 0 to 13, so place 14 is where the two alphabets part.
    EXPECT_EQ(placed[14], spanish ? "nn" : "o") << language;
    EXPECT_EQ(placed.back(), "z");
    EXPECT_EQ(game.LettersToCollect(), spanish ? 27 : 26);
  }
}

TEST(AlphabetSpiral, AFallRecordsNothingAndPlayAgainLaysANewRoad) {
  drive::AppDriver driver;
  Game& game = UntilRiding(driver);
  game.GameOver();
  driver.Wait(1);
  EXPECT_TRUE(
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data.empty());
  ASSERT_TRUE(game.buttonPlay->object->IsActive());
  driver.Tap(game.buttonPlay->object);
  driver.Until([&] { return game.gameStatus == GAME_STATUS::Playing; }, "the next run");
  EXPECT_EQ(game.score, 0);
  EXPECT_TRUE(game.lettersObtained.empty());
  EXPECT_TRUE(driver.Errors().empty());
}

TEST(AlphabetSpiral, TheRiderTurnsByTheClockWhateverItsScaleAndItsStep) {
  drive::AppDriver driver;
  Game& game = UntilRiding(driver);
  Object& rig = *game.rig;
  const auto turnOf = [&](int frames) {
    const float before = rig.LocalEuler().y;
    driver.Step(frames);
    // Adding 360 keeps the turn positive across the wrap: from 350 to 10 it gives 20. With no
    // movement, 360 mod 360 is 0, which the count of still frames relies on.
    return std::fmod(rig.LocalEuler().y - before + 360, 360);
  };
  for (const bool physicsStep : {false, true}) {
    game.useFixedUpdate = physicsStep;
    for (const float scale : {1.f, 0.5f}) {
      Time::SetScale(scale);
      // One physics step more or less in the window, 1.2 steps of the logic rate.
      EXPECT_NEAR(turnOf(30), game.rotateSpeed * 30 * scale, game.rotateSpeed * 1.3f)
          << physicsStep << " " << scale;
    }
    Time::SetScale(1);
    // Frames come at 60 a second and physics steps at 50: once a physics step, one frame in six
    // moves nothing.
    int still = 0;
    // Twelve frames last 0.2 s and hold ten physics steps, so two frames stay still.
    for (int frame = 0; frame < 12; ++frame)
      still += turnOf(1) == 0 ? 1 : 0;
    EXPECT_EQ(still, physicsStep ? 2 : 0) << physicsStep;
  }
}

TEST(AlphabetSpiral, AJumpIsCheeredAndALaneChangeRocksTheBoard) {
  drive::AppDriver driver;
  Game& game = UntilRiding(driver);
  SPI_Companion& rider = *game.companionObject;
  ASSERT_TRUE(rider.m_companion_In_Canvas && rider.m_companion_In_Canvas->anim);
  ASSERT_TRUE(rider.animatorBoard);
  EXPECT_EQ(rider.m_companion_In_Canvas->anim->GetFloat("celebration"), 0);
  rider.Jump();
  EXPECT_EQ(rider.m_companion_In_Canvas->anim->GetFloat("celebration"), 1);
  driver.Until([&] { return rider.isGrounded; }, "the landing");
  // The board has to be idle first, so that the shake seen below comes from the lane change.
  driver.Until([&] { return rider.animatorBoard->CurrentState().IsName("Idle"); }, "a still board");
  rider.Move(rider.controlPosition > 0 ? -1 : 1);
  driver.Step(3);
  EXPECT_TRUE(rider.animatorBoard->CurrentState().IsName("Shake"));
  EXPECT_NE(rider.animatorBoard->object->LocalEuler().z, 0);
  EXPECT_TRUE(
      driver.WaitFor([&] { return rider.animatorBoard->CurrentState().IsName("Idle"); }, 2));
}

TEST(AlphabetSpiral, AJumpLiftsTheRiderFromTheGround) {
  drive::AppDriver driver;
  Game& game = UntilRiding(driver);
  SPI_Companion& rider = *game.companionObject;
  ASSERT_TRUE(rider.isGrounded);
  const float before = rider.object->Position().y;
  rider.Jump();
  // Six frames at 60 a second are 0.1 s, early enough to meet the rider in the air.
  driver.Step(6);
  EXPECT_TRUE(rider.isJumping);
  EXPECT_GT(rider.object->Position().y, before + 0.1f);
}

}  // namespace
}  // namespace brinko::alphabet_spiral
