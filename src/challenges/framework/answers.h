#pragma once

#include <string_view>

#include "platform/scene/world.h"

namespace brinko {

/// Records a child's answers on the open activity's cards and in its attempt.
class Answers final : public Service {
 public:
  static Answers& Instance() { return World::Get<Answers>(); }

  /// Call it once for every answer; a game without cards gives an empty id. A unique card that the
  /// activity's rows do not name logs an error.
  static void SetOptionInCard(std::string_view question, bool correct, std::string_view idCard);
  /// For a success that answers no question, such as a coin picked up.
  static void SetOptionInCardOnlySuccess(std::string_view question, std::string_view idCard);
  /// For a question begun that is answered later, such as a word whose first letter is found: it
  /// counts an attempt on the card, and is neither a right nor a wrong answer.
  static void SetAttemptInCard(std::string_view question, std::string_view idCard);

  /// Success rates in percent: the mean of a card's questions, and one question's. 0 when unknown.
  static float GetPercentageAchievementeCard(std::string_view idCard);
  static float GetPercentageOptionInAchievementeCard(std::string_view idCard,
                                                     std::string_view question);
  /// From 0 to 3 stars.
  static int GetStartsByPercentage(float percentage);

  /// Raise it to keep the next recorded question from counting.
  bool questionDataNotConsider = false;
  /// Something was recorded since the activity opened, so closing it saves.
  bool playQuestionInChallenge = false;
  /// The right and the wrong answers recorded since then.
  int moduleSuccess = 0;
  int moduleAttempt = 0;

  static void Reset();
};

}  // namespace brinko
