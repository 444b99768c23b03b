#pragma once

#include <string>
#include <vector>

namespace brinko {

struct GateQuestion {
  static constexpr int kCards = 9;

  /// As in "4 + 30" or "7 x 11".
  std::string operation;
  int answer = 0;
  /// All different: the answer, five up to ten and three above, in any order.
  std::vector<int> numbers;

  static GateQuestion Draw();
};

}  // namespace brinko
