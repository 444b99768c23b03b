#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/cards/question_data.h"

namespace brinko {

struct AchievementCard {
  std::string id;
  /// From 0 to 100, unless a card holds more questions than it expects. It is not stored.
  float achievementPercentage = 0;
};

/// Turns the success rates of one skill's questions into a percentage.
struct ACUnique : AchievementCard {
  /// Chooses the rule: up to 1 the rate of the last question, up to 4 the mean of the rates, and
  /// beyond that the share of questions achieved. A stored card keeps its own.
  int totalQuestionsCard = 0;
  /// 0 leaves it out of the composed cards.
  int questionConsidered = 1;
  int totalAchievementsCard = 0;
  /// In the order of their first answers.
  std::vector<QuestionData> questionsCard;

  /// Null for one that was never answered.
  QuestionData* FindQuestion(std::string_view question);
  QuestionData& FindOrAddQuestion(std::string_view question);

  /// Refreshes the questions' rates too.
  void ProcessUniqueAchievementPercentage();
  float GetACPercentage();

  void Fields(JsonFields& field);
};

/// The mean of other cards. Only its id is stored.
struct ACComposed : AchievementCard {
  std::vector<std::string> cardsId;

  void Fields(JsonFields& field);
};

struct AchievementeCardTypes {
  std::vector<ACUnique> unique;
  std::vector<ACComposed> composed;

  /// Null when there is none. Of two with one id, the later counts.
  ACUnique* FindUnique(std::string_view id);
  ACComposed* FindComposed(std::string_view id);
  /// Replace the card of that id, or add it at the end.
  void Put(const ACUnique& card);
  void Put(const ACComposed& card);

  /// Works out every composed card, in order, from the percentages that its participants hold.
  void ProcessComposedAchievementPercentage();

  void Fields(JsonFields& field);
};

/// A child's card file.
struct AchievementCardContainer {
  AchievementeCardTypes cards;

  void Fields(JsonFields& field);
};

}  // namespace brinko
