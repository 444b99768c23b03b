/*
 * Checks the game that joins words to their definitions by drawing lines. After the word list and
 * the reminder's text, the tests work on the first board: one draws a right line with raw mouse
 * events, one lets a player finish the pairs to bring up the robot, and one draws a wrong line and
 * follows its sounds and colours. The game counts joined pairs in internalCount, which the two
 * line tests read.
 */
#include "games/reading/rules_nv_dv_bv/rules_nv_dv_bv.h"

#include <gmock/gmock.h>

#include "challenges/kit/companion_tovi.h"
#include "challenges/widgets/matching/paired_terms_controller.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_feed.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "theme/view_3d.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::rules_nv_dv_bv {
namespace {

using Game = Challenge_LIN_VIS_Apply_Rules_NV_DV_BV_Venir;

TEST(RulesNvDvBv, EachLevelsWordsFollowItsRuleAndTheReminderListsThem) {
  const drive::AppDriver driver;
  for (const PairWord& word : Words()) {
    // The rule is about spelling, so the shown name is tested and not the id, in lower case so
    // that a capital cannot hide a match.
    const Text name = kit::WordGame::Name(word.value).ToLower();
    SCOPED_TRACE(name.Utf8());
    // The first level's words have nv or dv; the second's bv, or come from venir.
    if (word.level == 1) {
      EXPECT_TRUE(name.Contains("nv") || name.Contains("dv"));
    } else {
      EXPECT_TRUE(name.Contains("bv") || name.Contains("ven"));
    }
    EXPECT_FALSE(Texts::GetTextActivities(std::string(word.value) + "_desc").IsEmpty());
  }
  // The reminder turns the ids into shown names, in the order given, parted by commas and closed
  // with a full stop after the level's opening text.
  EXPECT_EQ(
      Summary(2, {"obvious", "prevent", "grant"}),
      Texts::GetTextActivities("companion_good_remember_BVV") + " obvio, prevenir, subvención.");
}

TEST(RulesNvDvBv, ALineDrawnWithTheMouseJoinsAWordToItsDefinition) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Apply_Rules_NV_DV_BV_Venir", false};
  drive::EnterActivity(driver, "LIN_VIS_Apply_Rules_NV_DV_BV_Venir");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  const std::string word = game.WordsInGame().front();
  Ref<Object> from;
  Ref<Object> to;
  // A word's name is found on two cards, the word and its definition. The one in the left
  // container is where the line starts, and the other is where it ends.
  for (const Ref<Object>& card : game.pairs->currentOptions) {
    if (!card->Find(word)) continue;
    (card->Parent() == game.pairs->containerL ? from : to) = card->Find(word);
  }
  ASSERT_TRUE(from && to);
  const Vec2 start = driver.PointOn(from);
  const Vec2 end = driver.PointOn(to);
  InputFeed::MouseMove(start);
  InputFeed::MouseDown(MouseButton::Left);
  // The press gets frames of its own before the pointer moves, so that the line starts on the
  // word.
  driver.Step(2);
  // Ten even moves, a frame after each, make a real drag: step 3 is three tenths of the way and
  // step 10 is exactly on the definition.
  for (int step = 1; step <= 10; ++step) {
    InputFeed::MouseMove(start + (end - start) * (step / 10.0f));
    driver.Step();
  }
  InputFeed::MouseUp(MouseButton::Left);
  driver.Step(2);
  EXPECT_EQ(game.internalCount, 1);
  EXPECT_TRUE(from->Get<PairedTerms::PairedTermsConnector>()->IsCompleted());
}

TEST(RulesNvDvBv, TheRobotSaysTheReminderOnceTheThreePairsAreJoined) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Apply_Rules_NV_DV_BV_Venir", false};
  drive::EnterActivity(driver, "LIN_VIS_Apply_Rules_NV_DV_BV_Venir");
  const Game& game = play.Find<Game>();
  // The player joins the pairs without mistakes until the game itself brings up the reminder.
  drive::PlayUntil(play, [&] { return game.summary->IsActive(); }, "the first reminder");
  const Ref<theme::View3D> view = game.summary->GetInChildren<theme::View3D>();
  ASSERT_TRUE(view);
  // The stage must hold something, as its last child is taken below for the robot.
  ASSERT_GT(view->Stage().ChildCount(), 0);
  EXPECT_EQ(view->Stage().GetInChildren<Companion_Tovi>(Search::All), nullptr) << "the mascot";
  // The view looks along +z, so the robot that faces it looks along -z.
  EXPECT_LT(view->Stage().Children().back()->Forward().z, -0.95f);
  EXPECT_TRUE(driver.Errors().empty());
}

// A word says itself as a line is drawn from it, and a definition as the line comes onto it; let
// go on another word's definition, both cards flash and the word is said again with "try again".
TEST(RulesNvDvBv, AWrongLineSaysTheWordAndFlashesBothCards) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Apply_Rules_NV_DV_BV_Venir", false};
  drive::EnterActivity(driver, "LIN_VIS_Apply_Rules_NV_DV_BV_Venir");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  const std::vector<std::string> words = game.WordsInGame();
  ASSERT_GE(words.size(), 2u);
  // The line starts at the first word and ends at the definition of the second, so it is sure to
  // be wrong.
  const Ref<Object> word = game.CardOf(words[0], true);
  const Ref<Object> other = game.CardOf(words[1], false);
  ASSERT_TRUE(word && other);
  // Waits up to 3 seconds for the named clip on whichever source plays it. The clip is tested
  // before its name is read, since a source may have none.
  const auto hears = [&](const std::string& clip) {
    return driver.WaitFor(
        [&] {
          return std::ranges::any_of(FindComponents<AudioSource>(), [&](const auto& source) {
            return source->IsPlaying() && source->clip && source->clip->Name() == clip;
          });
        },
        3);
  };
  // The colour is returned as a copy, so the values saved before the drag stay as they were while
  // the cards flash.
  const auto panel = [](const Ref<Object>& card) {
    return card->Find("Text")->Get<Image>()->color;
  };
  const Color wordColor = panel(word);
  const Color otherColor = panel(other);
  // What a card says plays over whatever else is said, on the source of words.
  const AudioSource& said = *game.sounds.at(1);
  // The source must fall silent first, or the next check could hear an older sound and pass
  // without the press having done anything.
  ASSERT_TRUE(driver.WaitFor([&] { return !said.IsPlaying(); }, 10));
  driver.Press(driver.PointOn(word->Find(words[0])));
  EXPECT_TRUE(driver.WaitFor([&] { return said.IsPlaying(); }, 1)) << "the word";
  ASSERT_TRUE(driver.WaitFor([&] { return !said.IsPlaying(); }, 10));
  // The button is still held from the press above, so this move draws the line.
  driver.MoveTo(driver.PointOn(other->Find(words[1])), 0.3f);
  EXPECT_TRUE(driver.WaitFor([&] { return said.IsPlaying(); }, 1)) << "the definition";
  driver.Release();
  // A few frames are enough for the flash to begin, and the colours must be read before it ends.
  driver.Step(3);
  EXPECT_NE(panel(word), wordColor);
  EXPECT_NE(panel(other), otherColor);
  EXPECT_TRUE(hears(words[0]));
  driver.Wait(1.5f);
  EXPECT_EQ(panel(word), wordColor);
  EXPECT_EQ(panel(other), otherColor);
  // The colours are back after the wait, and the wrong line has not counted as a pair.
  EXPECT_EQ(game.internalCount, 0);
  EXPECT_TRUE(driver.Errors().empty());
}

}  // namespace
}  // namespace brinko::rules_nv_dv_bv
