#pragma once

#include <algorithm>
#include <string_view>

#include "tools/drive/play/player.h"

namespace brinko::drive {

/// Whether the open activity's attempt holds, on this card and under this question, a wrong
/// answer and a right one: for a play that goes on until a turn has been missed and then won.
inline bool RecordedWrongAndRight(std::string_view card, std::string_view question) {
  return std::ranges::any_of(LoggedAnswers(), [&](const LoggedAnswer& answer) {
    return answer.card == card && answer.question == question && answer.successes > 0 &&
           answer.attempts > answer.successes;
  });
}

}  // namespace brinko::drive
