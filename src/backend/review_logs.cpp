/*
 * Counts down frame by frame and, when time is up, starts the sync chain if logs are queued and
 * the network is there.
 */
#include "backend/review_logs.h"

#include "backend/sync_chain.h"
#include "core/brinko_info.h"
#include "core/log_queue.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

// Kept in `World` rather than in the component, so that the static methods reach it without an
// instance.
struct Countdown final : Service {
  float timeLeft = BrinkoReviewLogs::TIME_LAPSE;
  bool stopTimer = false;
};

}  // namespace

void BrinkoReviewLogs::StopTimer() {
  World::Get<Countdown>().stopTimer = true;
}

void BrinkoReviewLogs::ResetCounterReviewInternet() {
  Countdown& countdown = World::Get<Countdown>();
  countdown.timeLeft = TIME_LAPSE;
  countdown.stopTimer = false;
}

void BrinkoReviewLogs::Update() {
  Countdown& countdown = World::Get<Countdown>();
  if (countdown.stopTimer || SyncChain::Instance().IsRunning()) return;
  countdown.timeLeft -= Time::Delta();
  if (countdown.timeLeft > 0) return;

  // Reset before the checks: a lapse without logs or network waits another 60 seconds instead of
  // checking again next frame.
  ResetCounterReviewInternet();
  if (LogQueue::HaveLogs() && BrinkoInfo::CheckInternetFast(false, true)) {
    SyncChain::Instance().ProcessLogs(SyncOrigin::FROM_MAIN);
  }
}

}  // namespace brinko
