#pragma once

#include <string_view>

#include "core/records/logs.h"
#include "platform/scene/world.h"

namespace brinko {

/// What the backend has not received yet, kept in "user_logs.json". Every operation here that
/// changes the queue saves it. An entry is removed by what it is, never by where it stands, since
/// more may be queued while it is being sent.
class LogQueue final : public Service {
 public:
  static LogQueue& Instance() { return World::Get<LogQueue>(); }

  BrinkoLogs logs;

  static void LoadUserLogs();
  static void SaveUserLogs();
  /// A school's account sends neither profile changes nor visits, so those do not count for it.
  static bool HaveLogs();
  static void Clear();

  static void Add(BrinkoLog_CHILD change);
  static void Add(BrinkoLog_CHALLENGE_PLAYED attempt);
  /// Adds to the child's entry when there is one.
  static void Add(const CoinsChild& won);
  static void AddVisit(std::string_view target);

  /// These remove the oldest equal entry.
  static void Remove(const BrinkoLog_CHILD& sent);
  static void Remove(const BrinkoLog_CHALLENGE_PLAYED& sent);
  /// The coins of the child's entry to send: those sent before and not yet answered, under the
  /// same name, or else all of the entry's under a new one.
  static const CoinsSent& CoinsToSend(const CoinsChild& entry);
  /// Once the backend has answered: takes those coins off the child's entry.
  static void Remove(const CoinsSent& sent);
  /// These leave the coins and visits that came after the ones sent. The visits' answer comes
  /// while a child plays, so the queue is then written behind the game thread: a removal lost in a
  /// crash only sends those visits again.
  static void Remove(const CoinsChild& sent);
  static void Remove(const BrinkoLog_EXP& sent);

  static void ChangeChildIdInLogs(std::string oldId, std::string newId);
  /// After a child's "deleted" entry was queued, drops what no longer needs sending: everything,
  /// when the backend never heard of the child.
  static void DeletedChildLogs(std::string id);
};

}  // namespace brinko
