#pragma once

#include <string>

namespace brinko {

class JsonFields;

/// A child's answers to one question of a unique card.
struct QuestionData {
  /// 0 keeps it out of the percentages and of the attempt's log.
  int questionConsidered = 1;
  std::string questionPlayed;
  /// Over all plays.
  int attempts = 0;
  int success = 0;

  // These are not stored.
  /// The success rate in percent; 0 without attempts.
  float rte = 0;
  /// 1 from a rate of 50.
  int ach = 0;
  /// Since the card was read.
  int atsObtained = 0;
  int scsObtained = 0;

  void AddAttempt();
  void AddSuccess();
  /// Takes back successes beyond the attempts, and sets `rte` and `ach`.
  void RefreshCalculations();
  int GetACH();

  void Fields(JsonFields& field);
};

}  // namespace brinko
