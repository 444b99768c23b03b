#pragma once

#include "backend/rest.h"

namespace brinko {

/// The art brand's templates and scores.
class REST_Morvi final : public REST {
 public:
  struct MorviScore {
    std::string challenge_slug;
    float score = 0;

    void Fields(JsonFields& field);
  };

  static REST_Morvi& Instance() { return World::Get<REST_Morvi>(); }

  std::vector<MorviScore> childMorviScores;

  /// These have a printable template mailed to the account.
  Async<RestResult> POST_SendTemplate3d_UWR(std::string_view slug) {
    return POST_SendTemplate_UWR(slug, "3d");
  }
  Async<RestResult> POST_SendTemplate2d_UWR(std::string_view slug) {
    return POST_SendTemplate_UWR(slug, "2d");
  }

  Async<RestResult> GET_Scores_UWR(std::string childId);

 private:
  Async<RestResult> POST_SendTemplate_UWR(std::string_view slug, std::string kind);
};

}  // namespace brinko
