/*
 * Supplies the equations, number ranges and objects of three addition activities, with levels from
 * 1 to 4. The rows are built once and shared read-only through Variants. Edition hands a game its
 * own copy, and for the third activity it first fits the row to the mode the app runs in.
 */
#include "games/numbers/sum_sets/sum_tables.h"

#include "core/app_modes.h"

namespace brinko::sum_sets {
namespace {

const std::vector<std::string> kFruits = {"apple",     "pear",   "banana", "avocado", "coconut",
                                          "pineapple", "tomato", "lemon",  "orange"};

// canSwap is off, which marks an equation whose order matters; Pair leaves it at its default.
NumberEquation Fixed(int level, int first, int second) {
  return {.level = level, .first = first, .second = second, .canSwap = false};
}

NumberEquation Pair(int level, int first, int second) {
  return {.level = level, .first = first, .second = second};
}

/// a + (s - a) for a from 0 up to half of s, for each total s; `upTo` stops a total earlier.
void AddPairs(std::vector<NumberEquation>& equations, int level, std::initializer_list<int> totals,
              int stopTotal = -1, int stopAt = -1) {
  for (const int total : totals) {
    // Half is rounded down and the smaller addend comes first: 13 gives 0 + 13 to 6 + 7, seven
    // pairs, without 7 + 6, which is 6 + 7 turned round.
    for (int a = 0; a <= total / 2; ++a) {
      // Ends this total only, and the next ones go on. With the defaults of -1 no total matches.
      if (total == stopTotal && a > stopAt) break;
      equations.push_back(Pair(level, a, total - a));
    }
  }
}

std::vector<NumberEquation> TensEquations() {
  std::vector<NumberEquation> equations;
  for (const int total : {11, 12, 13}) {
    for (int b = 10; b >= 6; --b) {
      // The second addend goes from 10 to 6: 11 gives 1 + 10 to 5 + 6 and 13 gives 3 + 10 to 7 +
      // 6, fifteen questions over the three totals.
      equations.push_back(Pair(1, total - b, b));
    }
  }
  // The total of 14 stops at 6 + 8: there is no 7 + 7 on the second level.
  AddPairs(equations, 2, {16, 15, 14, 13, 12}, 14, 6);
  AddPairs(equations, 3, {14, 15, 16, 17, 18});
  AddPairs(equations, 4, {16, 17, 18, 19, 20});
  return equations;
}

const std::vector<Variant>& Rows() {
  static const std::vector<Variant> rows = {
      {.slug = "MAT_VIS_1_Sum_Sets",
       .cardCode = "SDC05",
       .countFrom = 1,
       .countTo = 5,
       .objects = kFruits,
       .equations = {Fixed(1, 5, 1), Fixed(1, 5, 2), Pair(1, 5, 1), Pair(2, 0, 1), Pair(2, 0, 2),
                     Pair(2, 1, 2), Pair(2, 1, 3), Pair(3, 0, 3), Pair(3, 2, 3), Pair(3, 1, 3),
                     Pair(3, 0, 4), Pair(4, 1, 4), Pair(4, 2, 3), Pair(4, 0, 5)}},
      {.slug = "MAT_VIS_2_Sum_Sets",
       .cardCode = "SDC610",
       .countFrom = 6,
       .countTo = 10,
       .objects = {"ball"},
       .equations = {Fixed(1, 3, 3), Pair(1, 5, 1), Pair(1, 6, 0), Pair(1, 3, 4), Pair(1, 5, 2),
                     Pair(1, 4, 4),  Pair(1, 5, 3), Pair(2, 4, 2), Pair(2, 5, 2), Pair(2, 7, 0),
                     Pair(2, 7, 1),  Pair(2, 5, 4), Pair(2, 6, 3), Pair(2, 6, 4), Pair(3, 1, 6),
                     Pair(3, 8, 0),  Pair(3, 7, 2), Pair(3, 7, 3), Pair(3, 8, 2), Pair(4, 6, 2),
                     Pair(4, 9, 0),  Pair(4, 8, 1), Pair(4, 5, 5), Pair(4, 9, 1), Pair(4, 10, 0)}},
      {.slug = "MAT_VIS_3_Sum_Sets",
       .cardCode = "SDC1120",
       .countFrom = 11,
       .countTo = 20,
       .objects = {"ship_nave", "rocket", "shoe", "rose", "rainbow", "microphone", "mate_herb",
                   "magnet", "coin"},
       .normalizeId = false,
       .equations = TensEquations()},
  };
  return rows;
}

}  // namespace

std::span<const Variant> Variants() {
  return Rows();
}

const Variant& HundredEdition() {
  static const Variant hundred = [] {
    // Taken by its place, so the row of 11 to 20 must stay third. Slug, card, objects and
    // normalizeId are kept, so the answers count on the same card.
    Variant row = Rows()[2];
    row.countFrom = 5;
    row.countTo = 100;
    row.equations = {Pair(1, 5, 5),   Pair(1, 10, 10), Pair(1, 15, 15), Pair(2, 20, 15),
                     Pair(2, 20, 20), Pair(2, 10, 15), Pair(3, 0, 20),  Pair(3, 25, 25),
                     Pair(3, 30, 20), Pair(4, 50, 50), Pair(4, 25, 75), Pair(4, 60, 40)};
    return row;
  }();
  return hundred;
}

Variant Edition(const Variant& variant) {
  if (variant.slug != "MAT_VIS_3_Sum_Sets") return variant;
  // Tested first, so this edition wins if another mode holds as well.
  if (AppModes::IsBook(TQMODE::KVY3)) return HundredEdition();
  Variant row = variant;
  if (AppModes::IsVKT56()) {
    // The copied row has normalizeId off, so "ball_pelota" keeps its ending.
    row.objects = {"ball_pelota", "ball_american", "ball_basketball", "ball_football"};
  } else if (AppModes::IsVKT45()) {
    row.objects = {"airplane", "boat",      "bus",       "calculator", "camera",     "canoe",
                   "car",      "clock",     "lightball", "microscope", "motorcycle", "padlock",
                   "rocket",   "submarine", "taxi",      "telescope",  "train"};
  }
  return row;
}

}  // namespace brinko::sum_sets
