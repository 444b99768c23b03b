/*
 * Draws a sum and the numbers to choose from: the answer goes in first, random fillers follow, and
 * a shuffle hides its place.
 */
#include "menus/parents/gate/gate_question.h"

#include <fmt/format.h>

#include "platform/base/random.h"

namespace brinko {

GateQuestion GateQuestion::Draw() {
  constexpr int kSmallNumbers = 5;
  const int digit = Random::Range(0, 10);
  // Range leaves out its upper bound, so a sum reaches at most 9 + 80 = 89 and a product 9 x 11 =
  // 99.
  const int tens = 10 * Random::Range(0, 9);
  GateQuestion question = Random::Range(0, 2) == 1
                              ? GateQuestion{fmt::format("{} x 11", digit), digit * 11}
                              : GateQuestion{fmt::format("{} + {}", digit, tens), digit + tens};

  std::vector<int>& numbers = question.numbers = {question.answer};
  while (Count(numbers) < kCards) {
    // The answer is counted already, so sizes 1 to 5 add small numbers and sizes 6 to 8 large
    // ones. Repeats are drawn again.
    const bool small = Count(numbers) <= kSmallNumbers;
    const int number = small ? Random::Range(0, 11) : Random::Range(11, 100);
    if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
  }
  Random::Shuffle(numbers);
  return question;
}

}  // namespace brinko
