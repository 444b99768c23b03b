/*
 * Each public starter builds a `SyncRun` from an origin and an entry stage, and `Start` passes it
 * to `RunInTurn`, where the shared handle `running` lets one go at a time.
 */
#include "backend/sync_chain.h"

#include "backend/sync_run.h"
#include "core/data_controller.h"
#include "core/texts.h"

namespace brinko {

Text SyncStatus::Line() const {
  // With 3 of 8 the count reads " 3/8".
  const std::string count = total > 0 ? fmt::format(" {}/{}", done, total) : "";
  return fmt::format("{}\n({}{})", Texts::GetTextUI("ui_synch_data").Utf8(),
                     Texts::GetTextUI(stage).Utf8(), count);
}

TaskHandle SyncChain::ProcessLogs(SyncOrigin from) {
  return Start(SyncRun::Run(from, SyncRun::Entry::Logs));
}

TaskHandle SyncChain::ProcessRequest(SyncOrigin from) {
  return Start(SyncRun::Run(from, SyncRun::Entry::Details));
}

TaskHandle SyncChain::GetLevelsSchool() {
  return Start(SyncRun::Run(SyncOrigin::FROM_LOGIN, SyncRun::Entry::Levels));
}

TaskHandle SyncChain::GetIntelligencesPlatformChildren() {
  return Start(SyncRun::Run(SyncOrigin::FROM_LOGIN, SyncRun::Entry::Scores));
}

void SyncChain::HandleExpiredSession() {
  DataController::LogoutAfterExpiredSession();
}

TaskHandle SyncChain::Start(Task chain) {
  return RunDetached(RunInTurn(std::move(chain)));
}

Task SyncChain::RunInTurn(Task chain) {
  // A loop, because several chains can wait for the same end: once one of them has taken
  // `running`, the others must go on waiting.
  while (running.IsRunning())
    co_await NextFrame();
  running = RunDetached(std::move(chain));
  co_await running;
}

}  // namespace brinko
