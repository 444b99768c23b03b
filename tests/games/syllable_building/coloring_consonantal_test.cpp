/*
 * Plays the consonant colouring game through simulated taps and checks both its word lists and the
 * course of a turn. The first test opens the activity so that the words, clips and textures of
 * each animal can be looked up, while the other two start from Open(), which hands over the game
 * once it waits for an answer. From there the tests read the game's own fields to know which
 * picture to tap and when to go on, and the logged answers show what was recorded.
 */
#include "games/syllable_building/coloring_consonantal/coloring_consonantal.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clips.h"
#include "drawing/widgets/palette/color_palette.h"
#include "tests/games/syllable_building/colouring_pairs.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::coloring_consonantal {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Coloring_Consonantal_1;

class ColoringConsonantal : public SyllableGames {
 protected:
  // The reference points into the activity run by the fixture's `play`, so it must not be used
  // after another emplace.
  const Game& Open() {
    play.emplace(driver, "LIN_VIS_Coloring_Consonantal_1", false);
    drive::EnterActivity(driver, play->slug);
    const Game& game = play->Find<Game>();
    UntilNextTurn(game);
    return game;
  }
  void TapPicture(const Game& game, int slot) { driver.Tap(game.images[slot]->object->Parent()); }
};

TEST_F(ColoringConsonantal, OnlyTheAnimalsToPaintBeginWithPAndEachIsSaidAndDrawn) {
  drive::EnterActivity(driver, "LIN_VIS_Coloring_Consonantal_1");
  for (const auto* list : {&GoodWords(), &BadWords()}) {
    for (const Animal& animal : *list) {
      SCOPED_TRACE(animal.id);
      EXPECT_EQ(Text(animal.name).ToLower(), kit::WordTable::SpanishText(animal.id));
      // Both sides are booleans, so this checks two ways: a good word must begin with P and a bad
      // one must not.
      EXPECT_EQ(Text(animal.name)[0] == "P", list == &GoodWords());
      EXPECT_EQ(animal.color >= 0, list == &GoodWords());
      EXPECT_TRUE(Clips::GetExperienceNameAudio(animal.id, "ES"));
      ExpectPaintablePair(animal.id);
    }
  }
  EXPECT_THAT(Game::PartsOf(GoodWords()[1]), ElementsAre(Text("P"), Text("INGÜINO")));
  // Heights are counted from the bottom: 0.35 lies below the middle of the picture and 0.88 near
  // its top.
  EXPECT_FALSE(RegionCovers("penguin", 0.5f, 0.35f)) << "its belly stays white";
  EXPECT_TRUE(RegionCovers("penguin", 0.5f, 0.88f)) << "its head is painted black";
}

TEST_F(ColoringConsonantal, TheBannerNamesTheColourAsItsClipSaysIt) {
  const Game& game = Open();
  struct Case {
    int color;
    const char* word;
  };
  for (const Case& each : {Case{kit::Orange, "naranjo"}, Case{kit::Black, "negro"},
                           Case{kit::Yellow, "amarillo"}, Case{kit::Purple, "morado"}}) {
    EXPECT_EQ(game.ColorWord(each.color), Text(each.word));
  }
  // Four turns are looked at but only three are played through, since no further turn comes after
  // the fourth.
  for (int turn = 0; turn < 4; ++turn) {
    EXPECT_THAT(game.turn.banner.Utf8(),
                testing::HasSubstr(game.ColorWord(game.turn.color).Utf8()));
    // The check above takes both of its sides from the game, so this one holds a turn to a literal
    // word.
    if (game.turn.right.id == "pelican")
      EXPECT_THAT(game.turn.banner.Utf8(), testing::HasSubstr("naranjo"));
    if (turn < 3) {
      // `step` is a copy made before playing on, while `game` is read afresh, so the wait ends
      // once current_step has passed its old value.
      drive::PlayUntil(
          *play,
          [&, step = game.current_step] { return game.current_step > step && game.IsAsking(); },
          "the next turn");
    }
  }
}

TEST_F(ColoringConsonantal, ATapPresentsAndJudgesAndBothChoicesCountOnTheRightAnimal) {
  const Game& game = Open();
  EXPECT_EQ(ChallengeController::Instance().leverBar->infoLevels[0].timesToWin, 4)
      << "a step of the bar a turn";
  driver.Tap(game.colorPalette->correct_button->object);
  driver.Wait(3);
  EXPECT_FALSE(game.wordContainer->IsActiveSelf()) << "no animal is presented before a tap";
  const std::string right = game.currentOptionId;
  TapPicture(game, game.wrongImage);
  // A single step is enough for the tap to count; the word must be looked at now, while
  // selectingImage still holds.
  driver.Step();
  EXPECT_TRUE(game.selectingImage);
  EXPECT_EQ(game.syllabeView->currentSyllabes[0][0]->color, game.syllabeView->hlColor)
      << "its first letter is lit";
  driver.Until([&] { return !game.selectingImage; }, "the wrong animal");
  EXPECT_FALSE(game.IsPainting());
  EXPECT_FALSE(game.wordContainer->IsActiveSelf());
  TapPicture(game, game.correctImage);
  driver.Until([&] { return game.IsPainting(); }, "the painting");
  // The wrong tap and the right one share a single record under the right animal: 2 tries, 1 of
  // them right.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RSICP", right, 2, 1}));
  drive::PlayUntil(
      *play, [] { return ChallengeController::Instance().finishChallenge; }, "the end");
  EXPECT_EQ(Count(drive::LoggedAnswers()), 4) << "four turns, one for each animal with P";
}

}  // namespace
}  // namespace brinko::coloring_consonantal
