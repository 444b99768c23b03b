#pragma once

#include "backend/rest.h"
#include "core/records/intelligence.h"
#include "core/records/logs.h"

namespace brinko {

struct SuperAchievementCardScore {
  std::string slug;
  /// From 0 to 100.
  float score = 0;

  void Fields(JsonFields& field);
};

/// Attempts and the scores that the backend computes from them.
class REST_Intelligences final : public REST {
 public:
  static REST_Intelligences& Instance() { return World::Get<REST_Intelligences>(); }

  /// The last scores, as sent.
  std::vector<InteAux> childInteObtained;
  /// Those of them that the base list names, last first.
  std::vector<IntelligenceData> childIntelligencesObtained;
  std::vector<SuperAchievementCardScore> childSuperAchievementCardScores;

  Async<RestResult> POST_ChallengeAttempt_UWR(const BrinkoLog_CHALLENGE_PLAYED& attempt);
  /// Replaces `DataController::intelligencesInformation`.
  Async<RestResult> GET_GetIntelligences_UWR();
  Async<RestResult> GET_CurrentIntelligence_UWR(std::string childId);
  Async<RestResult> GET_SuperScores_UWR(std::string childId);

  /// Fetches and saves the base list, unless it is stored already.
  Async<RestResult> GetInfoBaseIntelligences();
  /// Fetches a child's scores and merges them with `RefreshFiles`. Does not save the account.
  Async<RestResult> RefreshScores(std::string childId);
  /// Puts the backend's scores into the child's intelligence files and progress entries. All that
  /// the device measured stays.
  static void RefreshFiles(const std::vector<IntelligenceData>& scores, std::string_view childId);

 private:
  bool DoParse_GetCurrentIntelligence(const Json& answer);
};

}  // namespace brinko
