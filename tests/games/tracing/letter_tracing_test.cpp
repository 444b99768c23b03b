/*
 * Tests the letter tracing activities, from the definitions they load to the way a child moves
 * between the grid and a letter. The played tests open an activity, wait for the grid, tap a card
 * by its index and wait until the game is tracing. Strokes are then made from the one the judge
 * expects next and sent to the screen as touches. Several tests leave or switch letters at awkward
 * moments and check that only the last choice goes on.
 */
#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "drawing/challenges/letter_tracing_definition.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/tracing/letter_tracing/letter_tracing_challenge_generic.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "tests/drawing/support/child_trace.h"
#include "tests/players/tracing/stroke_due.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

/// The grid is dealt hidden with the board, and shows once the loader has gone.
bool GridShows(const LetterTracingChallengeGeneric& game) {
  // The empty check has to come before front(), which must not be called on an empty list.
  return game.gridGeneric->gridCreated && !game.gridGeneric->templates.empty() &&
         drive::IsReady(game.gridGeneric->templates.front()->object);
}

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(LetterTracing, EveryActivityOffersLettersThatHaveAPathAndAPicture) {
  for (const char* language : {"ES", "EN", "PT"}) {
    // The app is built anew for each language, so nothing loaded for one language carries over in
    // it.
    const drive::AppDriver driver({.language = language});
    for (const char* slug :
         {"LIN_VIS_Vocals_Script_Upper", "LIN_VIS_Vocals_Script_Lower",
          "LIN_VIS_Letters_Script_Upper", "LIN_VIS_Letters_Script_Lower",
          "KIN_LIN_Letters_Script_Upper_DXQ2S", "KIN_LIN_Letters_Script_Lower_DXQ2S"}) {
      const auto definition = LetterTracingGenericDefinition::Load(language, slug);
      // The definition is read through right after this, so the test stops if it did not load.
      ASSERT_TRUE(definition) << slug << " in " << language;
      EXPECT_EQ(definition->type, LetterTracingType::SCRIPT);
      for (const std::string& letter : definition->letters) {
        EXPECT_TRUE(LetterPaths::LoadPattern(LetterPaths::ScriptLetterPath(letter))) << letter;
        const auto [folder, name] = LetterPicture(definition->type, letter);
        EXPECT_TRUE(Resources::Load<Texture>(folder + name)) << folder << name;
      }
    }
  }
}

TEST(LetterTracing, AWrongStrokeCountsAtOnceAndTheLetterOnlyWhenItIsWhole) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Vocals_Script_Upper", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<LetterTracingChallengeGeneric>();
  // Each letter has its own card, made from a common prefix and the letter: A is logged under
  // UAC_SVOUA.
  const std::string card = "UAC_SVOU" + game.currentLetter;
  // The wrong stroke and the whole letter, on the letter's own card.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{card, game.currentLetter, 2, 1}));
}

/// Traces the letter on screen, the way a child does.
void TraceLetter(drive::Driver& driver, DynamicFreeTracing& judge) {
  // The loop normally ends when no stroke is due. The limit of 20 keeps it from running forever if
  // the judge never accepts a stroke.
  for (int strokes = 0; strokes < 20; ++strokes) {
    // The due stroke is read only once the judge is ready, which also waits out whatever follows
    // the stroke before.
    tracing_test::UntilJudging(driver, judge);
    const Stroke due = letter_tracing::StrokeDue(judge);
    if (due.empty()) return;
    driver.Trace(tracing_test::ToScreen(judge, tracing_test::ChildTrace(due, strokes + 3)));
  }
}

TEST(LetterTracing, LeavingWhileARightLetterIsCheeredStaysOnTheGrid) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Vocals_Script_Lower", false);
  driver.Open(play.slug);
  const auto& game = play.Find<LetterTracingChallengeGeneric>();
  driver.Until([&] { return GridShows(game); }, "the grid");
  // Index 3 is the fourth vowel, o, as checked below; index 1 later gives e.
  const Ref<UIGridGenericCard> card = game.gridGeneric->templates[3];
  driver.Tap(card->object);
  driver.Until([&] { return game.IsTracing(); }, "the letter's example");
  EXPECT_EQ(game.currentLetter, "o");

  // The game is held by a const reference, while the tracing helpers take a judge that can be
  // changed.
  auto& judge = const_cast<DynamicFreeTracing&>(*game.dynamic);
  TraceLetter(driver, judge);
  // The check shows, and in two seconds the letter would be traced again.
  driver.Wait(1);
  driver.Tap("ButtonExitChallenge");
  // Four seconds outlast the two after which the letter would be traced again, so a restart that
  // was not cancelled would show up in the checks below.
  driver.Wait(4);
  EXPECT_FALSE(game.IsPlaying());
  EXPECT_FALSE(judge.IsRunning());
  EXPECT_TRUE(card->object->IsActive());
  // The grid still leads on: another letter starts as usual.
  driver.Tap(game.gridGeneric->templates[1]->object);
  driver.Until([&] { return game.IsTracing(); }, "the next letter's example");
  EXPECT_EQ(game.currentLetter, "e");
}

TEST(LetterTracing, LeavingMidTraceAndPickingAgainGoesSmoothly) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Letters_Script_Upper", false);
  driver.Open(play.slug);
  const auto& game = play.Find<LetterTracingChallengeGeneric>();
  driver.Until([&] { return GridShows(game); }, "the grid");
  driver.Tap(game.gridGeneric->templates[1]->object);
  driver.Until([&] { return game.IsTracing(); }, "the letter's example");
  auto& judge = const_cast<DynamicFreeTracing&>(*game.dynamic);
  // Half the first stroke, with dots flying in, and straight out by the exit button.
  const Stroke due = letter_tracing::StrokeDue(judge);
  const std::vector<Vec2> trace = tracing_test::ChildTrace(due, 5);
  // Integer division rounds down: a trace of 9 points is cut to its first 4, which leaves the
  // stroke unfinished.
  const std::vector<Vec2> half(trace.begin(), trace.begin() + trace.size() / 2);
  driver.Trace(tracing_test::ToScreen(judge, half));
  driver.Tap("ButtonExitChallenge");
  // There is no wait between the exit and this tap, so the new letter is picked while the old one
  // is barely left.
  driver.Tap(game.gridGeneric->templates[0]->object);
  driver.Until([&] { return game.IsTracing(); }, "the next letter's example");
  EXPECT_EQ(game.currentLetter, "A");
  EXPECT_TRUE(driver.Errors().empty());
}

TEST(LetterTracing, ALetterPickedWhileTheFirstIsSaidTakesItsPlace) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Vocals_Script_Upper", false);
  driver.Open(play.slug);
  const auto& game = play.Find<LetterTracingChallengeGeneric>();
  // Declared before the listener, which writes to it by reference, so the list outlives the
  // listener when the test ends.
  std::vector<std::string> started;
  const LogListener listener([&](LogLevel, std::string_view message) {
    // The prefix is 22 characters long, its last space included, so what remains is the letter
    // alone.
    if (message.starts_with("<challenge> - LETTER: ")) started.emplace_back(message.substr(22));
    return false;
  });
  driver.Until([&] { return GridShows(game); }, "the grid");
  driver.Tap(game.gridGeneric->templates[0]->object);
  // A short pause, so the second pick lands while the first letter is still being said and not yet
  // traced.
  driver.Wait(0.3f);
  driver.Tap(game.gridGeneric->templates[2]->object);
  driver.Until([&] { return game.IsTracing(); }, "the letter's example");
  // Waits on after the tracing has begun, so a late start of the first letter would still be
  // caught in the list.
  driver.Wait(5);
  EXPECT_THAT(started, ElementsAre("I"));
  EXPECT_TRUE(game.IsTracing());
}

}  // namespace
}  // namespace brinko
