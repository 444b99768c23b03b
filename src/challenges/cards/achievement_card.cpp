/*
 * Works out progress from the bottom up: the rates of questions give a unique card its percentage,
 * and the percentages of cards give a composed card its mean. Percentages and the participants of
 * composed cards are not among the stored fields. After loading, the participants must be set and
 * the unique cards processed before the composed ones.
 */
#include "challenges/cards/achievement_card.h"

#include <algorithm>
#include <ranges>

#include "platform/base/log.h"
#include "platform/storage/json_record.h"

namespace brinko {
namespace {

constexpr int kMostQuestionsForMean = 4;

template <class Card>
Card* FindLast(std::vector<Card>& cards, std::string_view id) {
  // Searching from the back makes the later duplicate win. The pointer leads into the vector, so
  // adding a card can invalidate it.
  auto lastFirst = cards | std::views::reverse;
  const auto found = std::ranges::find(lastFirst, id, &Card::id);
  return found == lastFirst.end() ? nullptr : &*found;
}

template <class Card>
void PutInto(std::vector<Card>& cards, const Card& card) {
  if (Card* stored = FindLast(cards, card.id)) {
    *stored = card;
  } else {
    cards.push_back(card);
  }
}

/// A participant that is missing weighs as 0.
float MeanOf(const std::vector<std::string>& participants, AchievementeCardTypes& cards) {
  float sum = 0;
  int counted = 0;
  for (const std::string& id : participants) {
    const AchievementCard* card = nullptr;
    if (id.starts_with('U')) {
      const ACUnique* unique = cards.FindUnique(id);
      // A card left out does not enter the divisor either, unlike a missing one. Participants at
      // 80, missing and left out give 80 / 2 = 40.
      if (unique && unique->questionConsidered != 1) continue;
      card = unique;
    } else if (id.starts_with('C')) {
      // This reads the percentage as it stands, so a composed participant has to come earlier in
      // the list than the card that averages it.
      card = cards.FindComposed(id);
    } else {
      LogError("<challenge><ac> - Problem with id of card is not U or C, review id definition.");
    }
    if (card) sum += card->achievementPercentage;
    ++counted;
  }
  return counted == 0 ? 0 : sum / static_cast<float>(counted);
}

}  // namespace

QuestionData* ACUnique::FindQuestion(std::string_view question) {
  const auto found = std::ranges::find(questionsCard, question, &QuestionData::questionPlayed);
  return found == questionsCard.end() ? nullptr : &*found;
}

QuestionData& ACUnique::FindOrAddQuestion(std::string_view question) {
  if (QuestionData* found = FindQuestion(question)) return *found;
  // Growing the vector can invalidate references to questions handed out before.
  return questionsCard.emplace_back(QuestionData{.questionPlayed = std::string(question)});
}

void ACUnique::ProcessUniqueAchievementPercentage() {
  float lastRate = 0;
  float sumOfRates = 0;
  int achieved = 0;
  for (QuestionData& question : questionsCard) {
    question.RefreshCalculations();
    // The rates are refreshed before this test, so questions that do not count are up to date as
    // well.
    if (question.questionConsidered != 1) continue;
    lastRate = question.rte;
    sumOfRates += question.rte;
    achieved += question.ach;
  }
  if (totalQuestionsCard <= 1) {
    achievementPercentage = lastRate;
    return;
  }
  totalAchievementsCard = achieved;
  const auto total = static_cast<float>(totalQuestionsCard);
  // The divisor is the number expected, so unanswered questions pull the result down. Rates of 100
  // and 50 on a card of 4 give 37.5; on a card of 8, an `achieved` of 6 gives 75.
  achievementPercentage = totalQuestionsCard <= kMostQuestionsForMean
                              ? sumOfRates / total
                              : static_cast<float>(achieved) / total * 100;
}

float ACUnique::GetACPercentage() {
  ProcessUniqueAchievementPercentage();
  return achievementPercentage;
}

void ACUnique::Fields(JsonFields& field) {
  field("id", id);
  field("totalQuestionsCard", totalQuestionsCard);
  field("questionConsidered", questionConsidered);
  field("totalAchievementsCard", totalAchievementsCard);
  field("questionsCard", questionsCard);
}

void ACComposed::Fields(JsonFields& field) {
  field("id", id);
}

ACUnique* AchievementeCardTypes::FindUnique(std::string_view id) {
  return FindLast(unique, id);
}

ACComposed* AchievementeCardTypes::FindComposed(std::string_view id) {
  return FindLast(composed, id);
}

void AchievementeCardTypes::Put(const ACUnique& card) {
  PutInto(unique, card);
}

void AchievementeCardTypes::Put(const ACComposed& card) {
  PutInto(composed, card);
}

void AchievementeCardTypes::ProcessComposedAchievementPercentage() {
  for (ACComposed& card : composed) {
    card.achievementPercentage = MeanOf(card.cardsId, *this);
  }
}

void AchievementeCardTypes::Fields(JsonFields& field) {
  field("unique", unique);
  field("composed", composed);
}

void AchievementCardContainer::Fields(JsonFields& field) {
  field("cards", cards);
}

}  // namespace brinko
