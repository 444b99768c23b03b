/*
 * Passes each kind of answer to its own `Answers` call, under the id held by the card, and looks
 * cards up by the slug of the open activity; it keeps no state of its own.
 */
#include "challenges/kit/record.h"

#include "challenges/framework/answers.h"
#include "challenges/framework/challenge.h"

namespace brinko::kit {

void Record(std::string_view question, bool correct, UniqueCard card) {
  Answers::SetOptionInCard(question, correct, card.Id());
}

void RecordSuccess(std::string_view question, UniqueCard card) {
  Answers::SetOptionInCardOnlySuccess(question, card.Id());
}

void RecordAttempt(std::string_view question, UniqueCard card) {
  Answers::SetAttemptInCard(question, card.Id());
}

UniqueCard CardNamed(std::string_view id, std::source_location where) {
  return FindCard(Challenge::Slug(), id, where);
}

}  // namespace brinko::kit
