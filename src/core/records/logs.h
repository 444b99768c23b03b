#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/children.h"

namespace brinko {

/// A change to a child's profile.
struct BrinkoLog_CHILD {
  static constexpr const char* kAdd = "add";
  static constexpr const char* kName = "name";
  static constexpr const char* kDeleted = "deleted";

  std::string type;
  /// The whole profile for "add", the id and name for "name", the id for "deleted".
  Children child;
  /// From `NewEntryName`, given by `LogQueue::Add`; it goes with the request.
  std::string entry;

  void Fields(JsonFields& field);
  bool operator==(const BrinkoLog_CHILD&) const = default;
};

struct QuestionDataLog {
  std::string name;
  int attempts = 0;
  int success = 0;

  void Fields(JsonFields& field);
  bool operator==(const QuestionDataLog&) const = default;
};

struct AchievementCardLog {
  std::string card_slug;
  std::vector<QuestionDataLog> options;

  void Fields(JsonFields& field);
  bool operator==(const AchievementCardLog&) const = default;
};

struct Challenge_Attempt {
  std::string tq_book;
  /// Seconds.
  int duration = 0;
  /// Local time with its offset, as in "2025-03-09T16:05:00-0300".
  std::string date;
  std::string challenge_slug;
  std::vector<AchievementCardLog> options_data;
  int completed = 0;

  void Fields(JsonFields& field);
  bool operator==(const Challenge_Attempt&) const = default;
};

/// A new name for an entry of the queue, unique to it. The backend answers a request that carries
/// a name it has seen with the answer that it gave, so an entry resent after a lost answer counts
/// once.
std::string NewEntryName();

/// One attempt at a challenge, in the form that the backend takes.
struct BrinkoLog_CHALLENGE_PLAYED {
  std::string child_id;
  Challenge_Attempt challenge_attempt;
  /// From `NewEntryName`; it goes with the request, and not in its body.
  std::string entry;

  /// An attempt that starts now, in the current workbook.
  static BrinkoLog_CHALLENGE_PLAYED Begin(std::string_view childId, std::string_view slug);
  void SetCompleted() { challenge_attempt.completed = 1; }

  void Fields(JsonFields& field);
  bool operator==(const BrinkoLog_CHALLENGE_PLAYED&) const = default;
};

/// The targets that the camera has shown for the first time.
struct BrinkoLog_EXP {
  std::vector<std::string> experiences;

  void Fields(JsonFields& field);
  bool operator==(const BrinkoLog_EXP&) const = default;
};

using BrinkoLog_COINS = CoinsChild;

/// Coins of a child on their way to the backend, under one name until the backend has answered.
struct CoinsSent {
  std::string id;
  int coins = 0;
  std::string entry;

  void Fields(JsonFields& field);
  bool operator==(const CoinsSent&) const = default;
};

/// What the backend has not received yet. Each list is always oldest first.
struct BrinkoLogs {
  std::vector<BrinkoLog_CHILD> childrenlogs;
  std::vector<BrinkoLog_CHALLENGE_PLAYED> challengesPlayedLogs;
  std::vector<BrinkoLog_EXP> experiencesCollectedLogs;
  /// At most one entry for each child.
  std::vector<BrinkoLog_COINS> coinsLogs;
  /// At most one for each child: coins of its entry above that were sent, and are sent again as
  /// they are until the backend answers.
  std::vector<CoinsSent> coinsSent;

  void Fields(JsonFields& field);
  bool operator==(const BrinkoLogs&) const = default;
};

}  // namespace brinko
