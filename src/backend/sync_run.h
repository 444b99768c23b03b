#pragma once

#include <optional>
#include <vector>

#include "backend/endpoint.h"
#include "backend/sync_chain.h"
#include "core/records/logs.h"

namespace brinko {

/// The stages of one run of the `SyncChain`. Once `end` is set, the remaining stages do nothing.
class SyncRun final {
 public:
  enum class Entry { Logs, Details, Levels, Scores };

  static Task Run(SyncOrigin from, Entry entry);

 private:
  enum class Order { OldestFirst, NewestFirst };

  SyncRun(SyncOrigin from, Entry entry);

  Task RunParent();
  Task RunSchool();
  Task RunBackground();

  template <class Log>
  Task Upload(std::vector<Log> BrinkoLogs::* list, Order order);
  Task ProcessLogsChildren();
  Task GoProcessAttempts();
  Task ProcessExperiencesCollectionLog();
  Task ProcessCoinsLog();
  Task ProcessRefreshIntelligences();

  Task GetUserDetails();
  Task SetSecondaryLanguageParent();
  Task GetChildrenAccount();
  Task GetSchoolTree();
  Task GetInfoBaseIntelligences();
  Task GetIntelligencesPlatformChildren();

  /// Awaits a request, and ends the run when its answer shows that the session is over.
  Async<RestResult> Ask(Async<RestResult> request);
  /// Ends the run when the request failed. Gives whether the run goes on.
  bool Require(const RestResult& result);
  void SignOutSchoolWithoutLevels();
  void Finish();

  bool ShowsLoader() const;
  /// Adds to the bar one stage's share, or one part of it.
  void IncrementBar(int parts = 1);
  void ShowStatus(const char* stage, int done = 0, int total = 0) const;

  const SyncOrigin from;
  const Entry entry;
  /// Of the session that the run began in.
  const std::string token;
  SyncChain& chain = SyncChain::Instance();
  float amountProgressBar = 0;
  float progressAdded = 0;
  std::vector<std::string> childrenToRefreshIntelligences;
  std::optional<SyncEnd> end;
};

}  // namespace brinko
