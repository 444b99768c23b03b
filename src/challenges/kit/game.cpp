/*
 * Passes rates, stars and discounts straight on to `Answers`, keeping no state here.
 */
#include "challenges/kit/game.h"

#include "challenges/framework/answers.h"

namespace brinko::kit {

float CardPercentage(std::string_view card) {
  return Answers::GetPercentageAchievementeCard(card);
}

float QuestionPercentage(std::string_view card, std::string_view question) {
  return Answers::GetPercentageOptionInAchievementeCard(card, question);
}

int StarsFor(float percentage) {
  return Answers::GetStartsByPercentage(percentage);
}

void DiscountNextRecord() {
  // Only raises a flag, so calling it twice before an answer equals calling it once.
  Answers::Instance().questionDataNotConsider = true;
}

}  // namespace brinko::kit
