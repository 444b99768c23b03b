/*
 * Holds the challenge records of one intelligence and averages them into the device's figure,
 * which Children::SetGeneralProgress copies to the child's profile.
 */
#include "core/records/intelligence.h"

#include "core/records/find_by.h"
#include "platform/storage/json_record.h"

namespace brinko {

// The pointer leads into the list itself, so adding a challenge may invalidate it.
ChallengeData* IntelligenceData::GetChallengeData(std::string_view slug) {
  return FindBy(challenges, &ChallengeData::name, slug);
}

void IntelligenceData::SetProgressIntelligence(int activityCount) {
  float sum = 0;
  for (const ChallengeData& challenge : challenges)
    sum += challenge.progressChallenge;
  // Challenges at 1 and 0.5 among 5 activities give 0.3. A count of 0 is taken as 1, which avoids
  // dividing by zero.
  proInteDevice = sum / std::max(activityCount, 1);
}

void Intelligence::Fields(JsonFields& field) {
  field("id", id);
  field("slug", slug);
}

void Intelligences::Fields(JsonFields& field) {
  field("intelligences", intelligences);
}

void ChallengeData::Fields(JsonFields& field) {
  field("name", name);
  field("bestTimeMinutes", bestTimeMinutes);
  field("bestTimeSeconds", bestTimeSeconds);
  field("playedFirtsTime", playedFirtsTime);
  field("progressChallenge", progressChallenge);
}

void IntelligenceData::Fields(JsonFields& field) {
  field("name", name);
  field("proInteDevice", proInteDevice);
  field("proIntePlataform", proIntePlataform);
  field("challenges", challenges);
  field("timePlayed", timePlayed);
}

}  // namespace brinko
