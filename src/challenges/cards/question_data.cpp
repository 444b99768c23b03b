/*
 * Counts the attempts and successes of one question, derives its rate and achievement from them,
 * and names the fields that are stored.
 */
#include "challenges/cards/question_data.h"

#include <algorithm>

#include "platform/storage/json_record.h"

namespace brinko {

void QuestionData::AddAttempt() {
  ++attempts;
  ++atsObtained;
}

void QuestionData::AddSuccess() {
  ++success;
  ++scsObtained;
}

// The clamp comes first so that the rate cannot pass 100: 3 successes in 2 attempts become 2, a
// rate of 100. One in 2 gives 50 and achieves; one in 3 does not.
void QuestionData::RefreshCalculations() {
  success = std::min(success, attempts);
  rte = attempts > 0 ? static_cast<float>(success) / static_cast<float>(attempts) * 100 : 0;
  ach = rte >= 50 ? 1 : 0;
}

int QuestionData::GetACH() {
  RefreshCalculations();
  return ach;
}

void QuestionData::Fields(JsonFields& field) {
  field("questionConsidered", questionConsidered);
  field("questionPlayed", questionPlayed);
  field("attempts", attempts);
  field("success", success);
}

}  // namespace brinko
