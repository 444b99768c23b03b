#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinko {

class JsonFields;

/// The backend's id for one of the eight intelligences.
struct Intelligence {
  std::string id;
  std::string slug;

  void Fields(JsonFields& field);
};

struct Intelligences {
  std::vector<Intelligence> intelligences;

  void Fields(JsonFields& field);
};

/// A child's score in the intelligence with that backend id.
struct InteAux {
  std::string id;
  float score = 0;
};

/// A child's record in one challenge.
struct ChallengeData {
  std::string name;
  int bestTimeMinutes = 0;
  int bestTimeSeconds = 0;
  bool playedFirtsTime = false;
  float progressChallenge = 0;

  void Fields(JsonFields& field);
};

/// A child's progress in one intelligence.
struct IntelligenceData {
  std::string name;
  float proInteDevice = 0;
  float proIntePlataform = 0;
  std::vector<ChallengeData> challenges;
  /// Seconds.
  int timePlayed = 0;

  /// Null when the child has not played that challenge.
  ChallengeData* GetChallengeData(std::string_view slug);
  /// Sets `proInteDevice` to the mean over all the intelligence's activities, played or not.
  void SetProgressIntelligence(int activityCount);
  void AddTimePlayed(int seconds) { timePlayed += seconds; }

  void Fields(JsonFields& field);
};

}  // namespace brinko
