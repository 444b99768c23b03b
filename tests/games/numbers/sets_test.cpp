/*
 * Checks the games of adding and subtracting sets. Their tables are tested as data: enough
 * questions for the wins of each level, and options that contain the answers. The places of the
 * objects in a set are tested as a plain function. At the end each variant is played through
 * PlayLooking, which calls back on each new board so that the objects shown can be compared with
 * the numbers asked.
 */
#include <gmock/gmock.h>

#include <set>

#include "tests/games/numbers/sets_play.h"

namespace brinko::sets {
namespace {

using subtraction_sets::Challenge_MAT_VIS_1_Subtraction_Sets;
using sum_sets::Challenge_MAT_VIS_1_Sum_Sets;

TEST(SetsGames, EveryTableHasRoomForItsWinsAndOffersItsAnswers) {
  std::vector<sum_sets::Variant> sums(sum_sets::Variants().begin(), sum_sets::Variants().end());
  // This edition is not in the list of variants, so it is added by hand to pass the same checks.
  sums.push_back(sum_sets::HundredEdition());
  for (const sum_sets::Variant& variant : sums) {
    for (int level = 1; level <= 4; ++level) {
      // Two wins a level, and a question that is asked is never asked again.
      EXPECT_GT(std::ranges::count(variant.equations, level, &NumberEquation::level), 2)
          << variant.slug << " " << level;
    }
    for (const NumberEquation& equation : variant.equations) {
      const std::vector<int> addends = {equation.first, equation.second};
      const std::vector<int> sets = OptionsPool(variant.countFrom, variant.countTo, addends, 5);
      const std::vector<int> total =
          OptionsPool(variant.countFrom, variant.countTo, {equation.GetResponse()}, 5);
      EXPECT_EQ(Count(sets), 5);
      // Both addends need a card of their own: 3 + 3 needs two cards with a 3, while 2 + 3 needs
      // one of each.
      EXPECT_EQ(std::ranges::count(sets, equation.first),
                equation.first == equation.second ? 2 : 1);
      EXPECT_EQ(std::ranges::count(total, equation.GetResponse()), 1);
      EXPECT_EQ(Count(total), 5);
    }
  }
  for (const subtraction_sets::Variant& variant : subtraction_sets::Variants()) {
    // The wins that the three levels take. Each level needs more questions than that, so the last
    // must have at least five.
    const std::vector<int> wins = {3, 3, 4};
    for (int level = 1; level <= 3; ++level) {
      EXPECT_GT(std::ranges::count(variant.equations, level, &NumberEquation::level),
                wins[level - 1]);
    }
    for (const NumberEquation& equation : variant.equations) {
      EXPECT_GE(equation.GetResponse(), 0);
      const std::vector<int> pool = subtraction_sets::OptionsPool(variant, equation.GetResponse());
      EXPECT_EQ(std::set<int>(pool.begin(), pool.end()).size(), 5u) << equation.first;
      EXPECT_EQ(std::ranges::count(pool, equation.GetResponse()), 1);
    }
  }
}

TEST(SetsGames, ASetOfUpToTwentyLiesOnTwoRingsAndALargerOneInRowsOfTen) {
  // The first object lies in the middle, the second on the outer ring and the third on the inner
  // one.
  EXPECT_EQ(SetPlace(0, 5, 0), Vec3(0));
  EXPECT_NEAR(glm::length(SetPlace(1, 5, 0)), 0.55f, 1e-5f);
  EXPECT_NEAR(glm::length(SetPlace(2, 5, 0)), 0.35f, 1e-5f);
  std::set<std::pair<int, int>> places;
  for (int i = 0; i < 100; ++i) {
    const Vec3 at = SetPlace(i, 100, 0);
    // Rounded to hundredths, so that tiny differences in floating point cannot make one place look
    // like two.
    places.insert(
        {static_cast<int>(std::round(at.x * 100)), static_cast<int>(std::round(at.y * 100))});
  }
  EXPECT_EQ(places.size(), 100u);
}

// Over a whole game of each activity: each set holds the objects of its number, and the total
// as many as the sum; what was taken away is marked, and the rest is what is left.
TEST(SetsGames, EverySetHoldsTheObjectsOfTheNumbersAsked) {
  for (const sum_sets::Variant& variant : sum_sets::Variants()) {
    drive::AppDriver driver;
    // Eight boards are two wins on each of four levels.
    PlayLooking<Challenge_MAT_VIS_1_Sum_Sets>(
        driver, variant.slug, 8,
        [](const Challenge_MAT_VIS_1_Sum_Sets& game) {
          const std::vector<int> numbers = {game.current.first, game.current.second};
          for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(game.groups[i]->value, numbers[i]);
            EXPECT_EQ(Count(game.groups[i]->objects), numbers[i]);
            // Counts what is on the stage and not what the group lists, so an object left over
            // from the board before would show.
            EXPECT_EQ(ObjectsOn(*game.groups[i]), numbers[i]);
            EXPECT_EQ(game.groups[i]->zone->name, std::to_string(numbers[i]));
          }
          EXPECT_EQ(game.sumBox->name, std::to_string(game.current.GetResponse()));
        },
        [](const Challenge_MAT_VIS_1_Sum_Sets& game) {
          // This runs on every look, and the total's set stays empty until the sum is shown.
          if (game.finalSet->objects.empty()) return;
          EXPECT_EQ(Count(game.finalSet->objects), game.current.GetResponse());
          EXPECT_EQ(ObjectsOn(*game.finalSet), game.current.GetResponse());
        });
  }
  for (const subtraction_sets::Variant& variant : subtraction_sets::Variants()) {
    drive::AppDriver driver;
    // Ten boards are the 3, 3 and 4 wins of the levels.
    PlayLooking<Challenge_MAT_VIS_1_Subtraction_Sets>(
        driver, variant.slug, 10, [](const Challenge_MAT_VIS_1_Subtraction_Sets& game) {
          const SetGroup& group = *game.groups[0];
          // The value is what remains, while the set still shows everything: for 7 - 2 it holds
          // seven objects, two of them marked, and its value is 5.
          EXPECT_EQ(group.value, game.current.GetResponse());
          EXPECT_EQ(Count(group.objects), game.current.first);
          EXPECT_EQ(ObjectsOn(group), game.current.first);
          EXPECT_EQ(std::ranges::count_if(group.objects,
                                          [](const Ref<Object>& o) { return o->name == "rotten"; }),
                    game.current.second);
        });
  }
}

}  // namespace
}  // namespace brinko::sets
