/*
 * Takes the answers that a game reports and carries them to the open unique card, the log of the
 * current attempt and the running totals of the activity. The recording methods go through
 * `Record`, which updates the question first, then the log, then the percentages.
 * `SetOptionInCard` and `SetOptionInCardOnlySuccess` also emit the `answered` signal, after
 * recording, so listeners find the new figures. The percentage methods read the same open cards.
 */
#include "challenges/framework/answers.h"

#include <algorithm>

#include "challenges/cards/open_cards.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "platform/base/log.h"

namespace brinko {
namespace {

enum class Outcome { Wrong, Right, OnlySuccess, Attempt };

// A question that is not considered gets no new entry, but one that is in the log already is still
// brought up to date.
void AddOptionToLog(QuestionData& question, const std::string& idCard) {
  auto& cards = ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  auto card = std::ranges::find(cards, idCard, &AchievementCardLog::card_slug);
  if (card == cards.end()) card = cards.insert(card, {.card_slug = idCard});

  auto entry = std::ranges::find(card->options, question.questionPlayed, &QuestionDataLog::name);
  if (entry == card->options.end()) {
    if (question.questionConsidered != 1) return;
    entry = card->options.insert(entry, {.name = question.questionPlayed});
  }
  // The backend takes no more successes than attempts.
  question.atsObtained = std::max(question.atsObtained, question.scsObtained);
  // The counters are running totals, so they are assigned and not added. Two coins picked up
  // without an attempt are logged as 2 attempts and 2 successes.
  entry->attempts = question.atsObtained;
  entry->success = question.scsObtained;
}

void Record(std::string_view questionId, Outcome outcome, std::string_view idCard) {
  if (idCard.empty()) return;
  Answers& answers = Answers::Instance();
  // Set before the card is looked up, so an id that does not start with U still marks the activity
  // as played, though nothing is counted for it.
  answers.playQuestionInChallenge = true;
  if (!idCard.starts_with('U')) return;
  ACUnique* card = OpenCards::GetUniqueAchievementCard(idCard);
  if (!card) {
    LogError("<challenge><ac> - Unique card NOT FOUND in controller, review definition {}", idCard);
    return;
  }

  QuestionData& question = card->FindOrAddQuestion(questionId);
  if (outcome != Outcome::OnlySuccess) question.AddAttempt();
  if (outcome == Outcome::Wrong) {
    ++answers.moduleAttempt;
  } else if (outcome != Outcome::Attempt) {
    question.AddSuccess();
    ++answers.moduleSuccess;
  }
  question.RefreshCalculations();
  // The flag serves one question and is then lowered. It has to be applied before the log is
  // written, which reads `questionConsidered`; an early return above leaves it raised for the next
  // question.
  if (std::exchange(answers.questionDataNotConsider, false)) question.questionConsidered = 0;
  AddOptionToLog(question, card->id);
  OpenCards::ProcessPercentages(*card);
}

}  // namespace

void Answers::SetOptionInCard(std::string_view question, bool correct, std::string_view idCard) {
  Record(question, correct ? Outcome::Right : Outcome::Wrong, idCard);
  // Emitted even when the id is empty, so games without cards signal their answers too.
  ChallengeSignals::Instance().answered.Emit(correct);
}

void Answers::SetOptionInCardOnlySuccess(std::string_view question, std::string_view idCard) {
  Record(question, Outcome::OnlySuccess, idCard);
  ChallengeSignals::Instance().answered.Emit(true);
}

void Answers::SetAttemptInCard(std::string_view question, std::string_view idCard) {
  Record(question, Outcome::Attempt, idCard);
}

float Answers::GetPercentageAchievementeCard(std::string_view idCard) {
  ACUnique* card = OpenCards::GetUniqueAchievementCard(idCard);
  if (!card || card->questionsCard.empty()) return 0;
  float sum = 0;
  // Questions weigh the same however often they were tried: 1 of 1 and 1 of 4 give 100 and 25, a
  // mean of 62.5.
  for (QuestionData& question : card->questionsCard) {
    question.RefreshCalculations();
    sum += question.rte;
  }
  return sum / Count(card->questionsCard);
}

float Answers::GetPercentageOptionInAchievementeCard(std::string_view idCard,
                                                     std::string_view question) {
  ACUnique* card = OpenCards::GetUniqueAchievementCard(idCard);
  QuestionData* found = card ? card->FindQuestion(question) : nullptr;
  if (!found) return 0;
  found->RefreshCalculations();
  return found->rte;
}

int Answers::GetStartsByPercentage(float percentage) {
  // Adds one star for each bound that is passed, not merely reached: 0 gives none, 33 one, 66 two
  // and 67 three.
  return (percentage > 0) + (percentage > 33) + (percentage > 66);
}

void Answers::Reset() {
  Answers& self = Instance();
  self.questionDataNotConsider = self.playQuestionInChallenge = false;
  self.moduleSuccess = self.moduleAttempt = 0;
}

}  // namespace brinko
