/*
 * Checks the notes runner at two depths. The first test calls the song parser and the note tables
 * directly, with no app. The others start the whole app through an AppDriver, bring it to a
 * playing run with OpenAndRun, and then read the live game component for lane, score and last
 * note. Input goes through the driver, except where a test calls the game's own handlers to reach
 * a moment that is hard to play to.
 */
#include "games/music/runner/notes_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/framework/challenge_controller.h"
#include "games/music/runner/run_notes.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::runner {
namespace {

using testing::ElementsAre;
using Game = Challenge_MUS_VIS_1_Notes_Runner;

constexpr const char* kSlug = "MUS_VIS_1_Notes_Runner";

TEST(NotesRunner, ASongLeavesOutBlankAndUnknownLinesAndEndsOnItsLastNote) {
  // Four notes survive: the carriage return after 14 does no harm, "  D " is trimmed, and X, H#
  // and the empty lines are dropped. The blank lines after E add nothing to the end of the song.
  const Song song = ParseSong("14\r\nC\n\n  D \nX\nH#\n#\nE\n\n");
  EXPECT_EQ(song.speed, 14);
  EXPECT_THAT(song.notes, ElementsAre("C", "D", "#", "E"));
  EXPECT_EQ(NoteStart("A"), 5);
  EXPECT_EQ(NoteStart("#"), 0);
  EXPECT_THAT(LettersOf("G", false), ElementsAre("s", "o", "l"));
  EXPECT_THAT(LettersOf("G", true), ElementsAre("g"));
  EXPECT_TRUE(LettersOf("#", false).empty());
}

Game& OpenAndRun(drive::AppDriver& driver) {
  drive::EnterActivity(driver, kSlug);
  // The component is looked up afresh on each check and tested for null first, because it may not
  // exist until the activity has loaded.
  driver.Until([] { return FindComponent<Game>() && FindComponent<Game>()->IsPlaying(); },
               "the run");
  return *FindComponent<Game>();
}

RUN_Companion::SIDE Side(const Game& game) {
  return game.companion->Get<RUN_Companion>()->side;
}

// The runner changes lane by the arrow keys, A and D, and quick swipes, and only by those.
TEST(NotesRunner, TheArrowKeysTheLettersAAndDAndQuickSwipesChangeLane) {
  drive::AppDriver driver;
  const Game& game = OpenAndRun(driver);
  const Vec2 middle(static_cast<float>(Screen::Width()) / 2,
                    static_cast<float>(Screen::Height()) * 0.75f);
  driver.PressKey(Key::Right);
  driver.Step();
  EXPECT_EQ(Side(game), RUN_Companion::SIDE::Right);
  driver.DragAt(middle, middle + Vec2(-150, 0), 0.15f);
  EXPECT_EQ(Side(game), RUN_Companion::SIDE::Left);
  // The next three drags must be refused: this one is too short, the second too slow at 0.7
  // seconds, the third mostly vertical. All lean right while the runner stands left, so one
  // wrongly accepted would show as a change of side.
  driver.DragAt(middle, middle + Vec2(20, 0), 0.15f);
  EXPECT_EQ(Side(game), RUN_Companion::SIDE::Left);
  driver.DragAt(middle, middle + Vec2(150, 0), 0.7f);
  EXPECT_EQ(Side(game), RUN_Companion::SIDE::Left);
  driver.DragAt(middle, middle + Vec2(10, 150), 0.15f);
  EXPECT_EQ(Side(game), RUN_Companion::SIDE::Left);
  driver.Type("d");
  driver.Step();
  EXPECT_EQ(Side(game), RUN_Companion::SIDE::Right);
  driver.Type("a");
  driver.Step();
  EXPECT_EQ(Side(game), RUN_Companion::SIDE::Left);
}

// A run that has ended counts no more notes and no more obstacles.
TEST(NotesRunner, NothingCountsOnceTheRunHasEnded) {
  drive::AppDriver driver;
  Game& game = OpenAndRun(driver);
  game.GameOver();
  // Held by reference, so the checks after the second GameOver see the live records and not a copy
  // from before it.
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  ASSERT_EQ(cards.size(), 1u);
  Object& note = *game.runNotes->finalSongNotes3D.back();
  // The trigger is called directly with the song's last note, as if the runner had touched it
  // after the end.
  game.companion->Get<RUN_Companion>()->OnTriggerEnter(*note.Get<Collider>());
  game.GameOver();
  EXPECT_EQ(game.score, 0);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].card_slug, "UAC_ODXQC");
  EXPECT_EQ(cards[0].options[0].attempts, 1);
}

// The note that a loss counts against is one caught in the same run, never one of another child's.
TEST(NotesRunner, ANewRunBeginsWithoutTheLastRunsNote) {
  drive::AppDriver driver;
  drive::Play play(driver, kSlug, false);
  OpenAndRun(driver);
  const drive::Move& move = drive::Player::For(kSlug);
  driver.Until(
      [&] {
        move(play);
        // C is excluded because it is also the value a new run starts with: a caught C could not
        // be told from a proper reset.
        return play.Find<Game>().score > 0 && play.Find<Game>().lastNote != "C";
      },
      "a caught note other than a C");
  // Copied, since the game that owns the string is left on the next line.
  const std::string caught = play.Find<Game>().lastNote;
  drive::ReturnToMain(driver);
  const Game& again = OpenAndRun(driver);
  EXPECT_EQ(again.lastNote, "C");
  EXPECT_FALSE(caught.empty());
}

}  // namespace
}  // namespace brinko::runner
