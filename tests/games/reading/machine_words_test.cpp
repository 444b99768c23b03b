/*
 * Checks which box each word belongs to, the order in which words drop, and what a catch logs. An
 * empty group marks a word that has no box on its level, and all three tests rest on that. The
 * tables and the order are checked without a board. The last test waits for a board and then sends
 * the machine's own signals, so that no claw has to be steered.
 */
#include "games/reading/machine_words/machine_words.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

#include "challenges/kit/claw_machine/claw_machine.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::machine_words {
namespace {

using drive::LoggedAnswer;
using testing::UnorderedElementsAre;
using Game = Challenge_LIN_KIN_Machine_Words_1;

TEST(MachineWords, EachWordGoesToTheBoxOfTheGroupThatItsSpanishNameHoldsAndEachLevelCanBeWon) {
  const drive::AppDriver driver;
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    int grouped = 0;
    for (const MachineClawWord& word : Words()) {
      if (word.level != level) continue;
      // The group worked out from the name must agree with the one in the table, including the
      // empty one.
      EXPECT_EQ(GroupOf(word.id, level), word.group) << word.id;
      grouped += !word.group.empty();
    }
    // A level ends once every word of its boxes is caught, and no other catch counts.
    EXPECT_EQ(grouped, CatchesToWin(level));
  }
  // The same word changes with the level: its group counts just where the level has a box for it.
  EXPECT_EQ(GroupOf("lectern", 2), "") << "atril has tr, for which the second level has no box";
  EXPECT_EQ(GroupOf("lectern", 3), "tr");
}

TEST(MachineWords, TheWordsOfNoBoxDropFirstSoThatNoneLiesOnAWordToCatch) {
  for (int level = 1; level <= 3; ++level) {
    // The order is dealt anew each time, so one good deal would prove little.
    for (int deal = 0; deal < 20; ++deal) {
      const std::vector<MachineClawWord> words = DropOrder(level);
      // Makes sure that sorting the words has not lost or doubled some.
      ASSERT_EQ(Count(words), std::ranges::count(Words(), level, &MachineClawWord::level));
      const auto firstRight =
          std::ranges::find_if(words, [](const auto& w) { return !w.group.empty(); });
      // From the first word with a box to the end, no word without one may follow. If there were
      // no such word, the range would be empty and pass.
      EXPECT_TRUE(
          std::all_of(firstRight, words.end(), [](const auto& w) { return !w.group.empty(); }))
          << "level " << level;
    }
  }
}

TEST(MachineWords, ARightCatchCountsForItsWordAndAWrongOneOnlyForBothGroups) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_KIN_Machine_Words_1", false};
  drive::EnterActivity(driver, "LIN_KIN_Machine_Words_1");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  // What the machine reports as the claw drops a figure into its box, or lets one go.
  game.machine->onCorrect.Emit("star", "tr");
  game.machine->onIncorrect.Emit("tiger", "");
  // The capital checks that the record is kept under "atlas" in small letters.
  game.machine->onCorrect.Emit("Atlas", "tl");
  // Three signals make three records. Each right catch has its own, and the shared one counts all
  // three catches with two right. The wrong catch of "tiger" appears in the shared one alone.
  EXPECT_THAT(drive::LoggedAnswers(),
              UnorderedElementsAre(LoggedAnswer{"UAC_DGC1TR", "star", 1, 1},
                                   LoggedAnswer{"UAC_DGC1TL", "atlas", 1, 1},
                                   LoggedAnswer{"UAC_DGC1TLR", "NAME_TL_TR", 3, 2}));
}

}  // namespace
}  // namespace brinko::machine_words
