/*
 * Checks a game of numbered holes along a winding pipe. The path and the options are tested as
 * plain functions over many seeds, phase by phase. The driver then shows which card a move is
 * recorded on, and that dropping an option on an open hole is not judged at all.
 */
#include "games/numbers/pipe_sequence/pipe_sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "challenges/framework/answers.h"
#include "platform/base/random.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::pipe_sequence {
namespace {

using Game = Challenge_MAT_VIS_1_Sequence;

TEST(PipeSequence, EveryPathSnakesThroughTheGridOneStepAtATime) {
  struct Expected {
    int phase;
    int fewest;
    int most;
  };
  for (const Expected& expected : {Expected{0, 4, 4}, {1, 5, 5}, {2, 6, 6}, {3, 7, 9}}) {
    // The first three phases have one fixed length, while the last may take 7 to 9 steps.
    // Gathering the lengths over all seeds shows that it really varies.
    std::set<size_t> lengths;
    for (int seed = 1; seed <= 60; ++seed) {
      Random::Seed(seed);
      const std::vector<PathStep> path = WalkPath(PhaseAt(expected.phase).totalHoles);
      lengths.insert(path.size());
      ASSERT_GE(static_cast<int>(path.size()), expected.fewest);
      ASSERT_LE(static_cast<int>(path.size()), expected.most);
      EXPECT_EQ(path[0].x, 1);
      EXPECT_EQ(path[1].x, 2);
      std::set<std::pair<int, int>> seen;
      for (size_t k = 0; k < path.size(); ++k) {
        EXPECT_TRUE(seen.insert({path[k].x, path[k].y}).second) << "a place twice";
        EXPECT_GE(path[k].x, 1);
        EXPECT_LE(path[k].x, 3);
        EXPECT_GE(path[k].y, -3);
        // The first place has no step before it to compare with.
        if (k == 0) continue;
        const PathStep& before = path[k - 1];
        // The direction is the change in x: 1 goes right, -1 left, and 0 means one place down.
        // From (2, -1) with direction 0 the next place is (2, -2).
        EXPECT_EQ(path[k].x - before.x, path[k].direction);
        EXPECT_EQ(before.y - path[k].y, path[k].direction == 0 ? 1 : 0);
      }
    }
    if (expected.phase == 3) EXPECT_GT(lengths.size(), 1u) << "the last phase's path can end early";
  }
}

TEST(PipeSequence, TheOptionsAreTheClosedNumbersAndDistinctDistractors) {
  for (int seed = 1; seed <= 30; ++seed) {
    Random::Seed(seed);
    for (int phase = 0; phase < 4; ++phase) {
      std::vector<int> closed;
      // The closed holes are given the odd numbers, so three of them make 1, 3 and 5.
      for (int n = 1; n <= PhaseAt(phase).holesToFill; ++n)
        closed.push_back(n * 2 - 1);
      const std::vector<int> options = MakeOptions(closed, PhaseAt(phase).numberOptions);
      EXPECT_EQ(static_cast<int>(options.size()), PhaseAt(phase).numberOptions);
      EXPECT_EQ(std::set(options.begin(), options.end()).size(), options.size());
      for (const int n : closed)
        EXPECT_THAT(options, testing::Contains(n));
      for (const int n : options) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 8);
      }
    }
  }
}

TEST(PipeSequence, AMoveGoesOnTheCardOfItsNumber) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_1_Sequence", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  // The mistake went on the card of the wrong number, the right move on its own.
  EXPECT_EQ(std::ranges::count(answers, 1, &drive::LoggedAnswer::successes), 1);
  // The card's name ends in the number asked, so a wrong number and the right one land on
  // different cards.
  for (const drive::LoggedAnswer& answer : answers) {
    EXPECT_EQ(answer.card, "UAC_USN" + answer.question);
  }
}

// A distractor that bears the number of a hole that is open already is no answer there.
TEST(PipeSequence, OnlyAClosedHoleTakesAnOption) {
  // Whether a distractor matches an open hole depends on the deal, so seeds are tried, each in a
  // new app, until a board has such a pair.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    drive::AppDriver driver({.driver = {.seed = seed}});
    drive::EnterActivity(driver, "MAT_VIS_1_Sequence");
    const Game* game = nullptr;
    driver.Until(
        [&] {
          game = FindComponent<Game>().Get();
          return game && game->IsAsking();
        },
        "the first board");
    for (const Hole& hole : game->holes) {
      const Ref<Object> option = game->options->Find(std::to_string(hole.number));
      // Wanted is a real hole that is open from the start and whose number is also among the
      // options.
      if (!hole.isAHole || !hole.open || !option) continue;
      driver.Drag(option, hole.object);
      driver.Wait(0.5f);
      // The drop counts neither as right nor as wrong: no attempt is noted, and the option is
      // still there to be used.
      EXPECT_EQ(Answers::Instance().moduleAttempt, 0);
      EXPECT_TRUE(game->options->Find(std::to_string(hole.number)));
      // One such pair settles the test. Running out of seeds fails it, since nothing would have
      // been checked.
      return;
    }
  }
  FAIL() << "no seed dealt a distractor like an open hole";
}

}  // namespace
}  // namespace brinko::pipe_sequence
