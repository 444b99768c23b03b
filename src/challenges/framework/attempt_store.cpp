/*
 * Turns an attempt into queued log entries and saved files, then tries to upload them. Queueing
 * and saving happen at once, while the uploads run as detached tasks that give up quietly when
 * there is no connection. The timer must be read before the attempt is queued, because its
 * duration travels in the same record. The results screen may keep everything early through
 * `KeepFinished`, and the `attemptKept` flag tells the later ending not to save it again.
 */
#include "challenges/framework/attempt_store.h"

#include "backend/log_upload.h"
#include "backend/rest_intelligences.h"
#include "challenges/cards/open_cards.h"
#include "challenges/framework/activities.h"
#include "challenges/framework/answers.h"
#include "challenges/framework/challenge_controller.h"
#include "core/brinko_info.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/coins_controller.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/records/find_by.h"

namespace brinko {
namespace {

/// The coins won in a game go when it closes, with its attempt or without one: the main scene's
/// retry comes only after a quiet minute in view, which a child going from game to game seldom
/// leaves it.
Task PostCoins(std::string childId) {
  // Closing queues them after this starts.
  co_await Seconds(0);
  if (!Children::ChildInPlataform(childId)) co_return;
  const CoinsChild* won = FindById(LogQueue::Instance().logs.coinsLogs, childId);
  if (!won || !co_await BrinkoInfo::CheckInternetConnection()) co_return;
  // The entry is looked up again because the queue may have changed during the connection check,
  // which would leave the first pointer stale.
  if ((won = FindById(LogQueue::Instance().logs.coinsLogs, childId)))
    co_await LogUpload::Send(*won);
}

// The attempt is taken by value: this task outlives its caller, and the queue may change while it
// waits.
Task Post(BrinkoLog_CHALLENGE_PLAYED attempt) {
  if (!Children::ChildInPlataform(attempt.child_id)) co_return;
  if (!co_await BrinkoInfo::CheckInternetConnection()) co_return;
  REST_Intelligences::Instance().UseLoader(false);
  const RestResult result = co_await LogUpload::Send(attempt);
  // A failed upload ends the task here, so neither the coins nor the scores are tried.
  if (!result.Ok()) co_return;
  co_await PostCoins(attempt.child_id);
  co_await Seconds(1);
  // The account may have been left during the waits above, so this is checked just before the
  // scores are fetched.
  if (!DataController::IsSignedIn()) co_return;
  REST_Intelligences::Instance().UseLoader(false);
  co_await REST_Intelligences::Instance().RefreshScores(attempt.child_id);
}

void SaveNewChallengeData(const std::string& childId) {
  ChallengeController& controller = ChallengeController::Instance();
  const std::string& key = controller.challengeIntelligence;
  IntelligenceData& data = controller.intelligenceData;
  // Progress is worked out from the activities of this intelligence, so the current activity's own
  // progress must already be set, as `ProcessAttempt` does.
  data.SetProgressIntelligence(Activities::GetChallengesInIntelligence(key));
  // The backend's score may have been refreshed since the activity opened.
  data.proIntePlataform = ChildFiles::ReadIntelligenceData(key, childId).proIntePlataform;
  // The whole record is written, so without the line above an older score in memory would replace
  // the refreshed one on disk.
  ChildFiles::SaveIntelligenceData(key, childId, data);
}

void Queue(BrinkoLog_CHALLENGE_PLAYED attempt) {
  // An attempt without answers is dropped. This also covers the blank record left behind once
  // `challengeInfoPlayed` has been moved out.
  if (attempt.challenge_attempt.options_data.empty()) return;
  // A synchronisation may have given the child the backend's id during the game.
  attempt.child_id = ChildrensController::ChildPlaying().id;
  LogQueue::Add(std::move(attempt));
}

}  // namespace

void AttemptStore::ResetTimer() {
  ChallengeController& controller = ChallengeController::Instance();
  ChallengeController::StopTimer();
  // Taking the time also zeroes it, so a second call adds nothing to the intelligence. For
  // example, 2 minutes and 15.7 seconds give 2 * 60 + 15 = 135.
  const int duration = std::exchange(controller.playTime, {}).Duration();
  controller.challengeInfoPlayed.challenge_attempt.duration = duration;
  controller.intelligenceData.AddTimePlayed(duration);
}

void AttemptStore::KeepFinished() {
  if (DataController::IsASchool() && DataController::IsAObserver()) return;
  ChallengeController& controller = ChallengeController::Instance();
  ResetTimer();
  Queue(std::exchange(controller.challengeInfoPlayed, {}));
  ProcessAttempt();
  // Tells `EndAttempt` to skip `ProcessAttempt`. An observer returns above, before the flag is
  // set, and `EndAttempt` saves nothing for them either.
  controller.attemptKept = true;
}

void AttemptStore::ProcessInfoChallenge() {
  Queue(std::exchange(ChallengeController::Instance().challengeInfoPlayed, {}));
  const auto& queue = LogQueue::Instance().logs.challengesPlayedLogs;
  if (!queue.empty()) {
    // The newest entry may be an older attempt, when the current one held no answer and was not
    // queued. With no attempts waiting, only the coins are tried.
    RunDetached(Post(queue.back()));
  } else if (ChildrensController::HasChildPlaying()) {
    RunDetached(PostCoins(ChildrensController::ChildPlaying().id));
  }
}

void AttemptStore::ProcessAttempt() {
  if (!ChildrensController::HasChildPlaying()) return;
  const std::string childId = ChildrensController::ChildPlaying().id;
  const bool answered = Answers::Instance().playQuestionInChallenge;
  if (answered) {
    OpenCards::SaveAchievementsCardsData(childId);
    // Set before `SaveNewChallengeData`, which writes the record holding it. Without a percentage
    // the progress becomes 0.
    ChallengeController::GetChallengeData().progressChallenge =
        OpenCards::GeneralPercentage().value_or(0);
  }
  // A finished activity is saved even when it asked no question; its progress then stays as it was
  // loaded.
  if (answered || ChallengeController::Instance().challengeFinished) SaveNewChallengeData(childId);
  // Coins do not depend on answers, but a total of zero adds no entry.
  if (const int coins = CoinsController::Instance().coinsWon; coins > 0) {
    LogQueue::Add(CoinsChild{childId, coins});
  }
}

}  // namespace brinko
