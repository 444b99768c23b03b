/*
 * Carries one synchronisation from its entry stage to the end: `Run` picks the parent, school or
 * background sequence, awaits its stages in order and closes with `Finish`. Requests go through
 * `Ask`, which notices when the session is over. The stages share `end`: while it is empty the run
 * goes on, and once it is set the later stages fall through, so the sequences seldom need to check
 * it themselves. Bar shares are sized in the constructor and handed out by `IncrementBar`.
 */
#include "backend/sync_run.h"

#include "backend/log_upload.h"
#include "backend/rest_children.h"
#include "backend/rest_intelligences.h"
#include "backend/rest_login.h"
#include "backend/rest_school.h"
#include "backend/rest_user.h"
#include "backend/review_logs.h"
#include "backend/school_merge.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/setting_keys.h"
#include "core/shell_signals.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

using enum SyncOrigin;

constexpr float kFullBar = 100;
// Must match the `IncrementBar` stages of a parent without logs: details, children, base
// intelligences and scores.
constexpr int kParentStages = 4;
// For a school these are details, levels, courses, profiles, base intelligences and the closing
// step of `RunSchool`.
constexpr int kSchoolStages = 6;
constexpr float kMessageSeconds = 3;

void ShowMessage(const char* kind, int index) {
  ShellSignals::Instance().progressMessage.Emit(kind, index);
}

/// The number of equal shares that fill the bar.
int CountStages(bool withLogs) {
  const bool school = DataController::IsASchool();
  if (!withLogs) return school ? kSchoolStages : kParentStages;
  const BrinkoLogs& logs = LogQueue::Instance().logs;
  // A list that isn't empty counts as one share, which `Upload` spreads over its entries. A parent
  // with two such lists gets 2 + 3 = 5 shares of 20 percent.
  const int lists = !logs.childrenlogs.empty() + !logs.challengesPlayedLogs.empty() +
                    !logs.experiencesCollectedLogs.empty() + !logs.coinsLogs.empty();
  // After an upload a parent has waited enough: the scores come once the bar is full.
  return lists + (school ? kSchoolStages : kParentStages - 1);
}

}  // namespace

Task SyncRun::Run(SyncOrigin from, Entry entry) {
  // Lives in this coroutine's frame, so the stages can use their members across every await until
  // `Finish` is through.
  SyncRun run(from, entry);
  if (!DataController::IsAParent() && !DataController::IsASchool()) {
    // Goes on to `Finish` without any request, so that listeners of `ended` hear of this run too.
    run.end = SyncEnd::Failed;
  } else if (from == FROM_MAIN && entry == Entry::Logs) {
    co_await run.RunBackground();
  } else {
    co_await (DataController::IsAParent() ? run.RunParent() : run.RunSchool());
  }
  run.Finish();
}

SyncRun::SyncRun(SyncOrigin from, Entry entry) : from(from), entry(entry), token(REST::GetJWT()) {
  // Sized once, before the uploads change the queue that `CountStages` reads; otherwise the shares
  // would shift during the run.
  amountProgressBar = kFullBar / static_cast<float>(CountStages(entry == Entry::Logs));
  if (entry == Entry::Logs) ShowStatus("ui_previous_records");
}

Task SyncRun::RunParent() {
  if (entry == Entry::Logs) {
    co_await ProcessLogsChildren();
    co_await GoProcessAttempts();
    co_await ProcessExperiencesCollectionLog();
    co_await ProcessCoinsLog();
  }
  // Relies on the order of the enumerators, Logs, Details, Levels, Scores: an entry runs its own
  // stage and those after it. Reordering them would change which stages run.
  if (entry <= Entry::Details) {
    co_await GetUserDetails();
    co_await SetSecondaryLanguageParent();
    co_await GetChildrenAccount();
  }
  co_await GetInfoBaseIntelligences();
  co_await GetIntelligencesPlatformChildren();
}

Task SyncRun::RunSchool() {
  if (entry <= Entry::Details) {
    co_await GetUserDetails();
    // Outside any check for `Entry::Logs`, so a school's chain that starts at the details uploads
    // its attempts and coins as well.
    co_await GoProcessAttempts();
    co_await ProcessCoinsLog();
  }
  if (entry <= Entry::Levels) co_await GetSchoolTree();
  co_await GetInfoBaseIntelligences();
  // Needed here because the lines below aren't a stage with its own check: a run that has ended
  // must not save or set the flag. No scores are requested for a school in this sequence.
  if (end) co_return;
  ShowStatus("ui_intelligences");
  IncrementBar();
  DataController::SaveUserData();
  DataController::Instance().DONE_INTELLIGENCES_OBTAINED = true;
}

// A child is playing, so after the attempts it does just one more thing and leaves the rest to the
// next countdown.
Task SyncRun::RunBackground() {
  co_await (DataController::IsAParent() ? ProcessLogsChildren() : GetUserDetails());
  co_await GoProcessAttempts();
  // Filled by the attempts that were accepted just above, so this test has to follow them. New
  // scores go before queued experiences, and those before coins.
  if (!childrenToRefreshIntelligences.empty()) {
    co_await ProcessRefreshIntelligences();
  } else if (!LogQueue::Instance().logs.experiencesCollectedLogs.empty()) {
    co_await ProcessExperiencesCollectionLog();
  } else {
    co_await ProcessCoinsLog();
  }
}

// Sends one list, entry by entry, making no more steps than the list had entries at the start, so
// what is queued meanwhile waits for a later run. The positions count on accepted and refused
// entries leaving the list, while others stay for another try.
template <class Log>
Task SyncRun::Upload(std::vector<Log> BrinkoLogs::* list, Order order) {
  // The live list and not a copy: an upload can change the child id of the entries after it.
  const std::vector<Log>& logs = LogQueue::Instance().logs.*list;
  const int count = Count(logs);
  int kept = 0;
  bool reachable = true;
  for (int step = 0; step < count && !end; ++step) {
    // Oldest first, `kept` steps over the entries that stayed: if entry 0 of three is accepted,
    // the next one has moved to 0; if it stays, the next is at 1. Newest first, the positions are
    // 2, 1, 0, and a removal doesn't move the entries still to come.
    const int position = order == Order::OldestFirst ? kept : count - 1 - step;
    // The list may have become shorter during an await, so the position computed from the old
    // count is checked again.
    if (reachable && position < Count(logs)) {
      // A copy, since the list can change during the request and `child_id` is still read after
      // it.
      const Log log = logs[position];
      const RestResult result = co_await Ask(LogUpload::Send(log));
      if (!result.Ok() && result.outcome != Outcome::Refused) ++kept;
      // Each further entry would only wait out the same time-out.
      reachable = result.outcome != Outcome::NoResponse;
      // Accepted attempts note their child for `ProcessRefreshIntelligences`, once however many
      // attempts the child has.
      if constexpr (std::same_as<Log, BrinkoLog_CHALLENGE_PLAYED>) {
        if (result.outcome == Outcome::Maintenance) chain.maintenance.Emit();
        auto& toRefresh = childrenToRefreshIntelligences;
        if (result.Ok() && !std::ranges::count(toRefresh, log.child_id))
          toRefresh.push_back(log.child_id);
      }
    }
    // Counts skipped entries too, so a list gives its whole share to the bar even after a
    // time-out.
    IncrementBar(count);
  }
}

Task SyncRun::ProcessLogsChildren() {
  if (!LogQueue::Instance().logs.childrenlogs.empty()) ShowMessage("SYN_NORMAL", 1);
  return Upload(&BrinkoLogs::childrenlogs, Order::OldestFirst);
}

Task SyncRun::GoProcessAttempts() {
  if (!end) ShowMessage("SYN_NORMAL", 0);
  return Upload(&BrinkoLogs::challengesPlayedLogs, Order::NewestFirst);
}

Task SyncRun::ProcessExperiencesCollectionLog() {
  return Upload(&BrinkoLogs::experiencesCollectedLogs, Order::NewestFirst);
}

Task SyncRun::ProcessCoinsLog() {
  return Upload(&BrinkoLogs::coinsLogs, Order::NewestFirst);
}

Task SyncRun::ProcessRefreshIntelligences() {
  for (int at = Count(childrenToRefreshIntelligences) - 1; at >= 0 && !end; --at) {
    // The result is not looked at: a failed request leaves out that child's refresh, and the loop
    // stops early only when `Ask` finds the session over.
    co_await Ask(REST_Intelligences::Instance().RefreshScores(childrenToRefreshIntelligences[at]));
  }
  if (!end) ChildrensController::ProcessIntelligenceProgress();
}

// A server error returns without calling `Require`, so `end` stays unset and the next stages run.
// Other failures end the run.
Task SyncRun::GetUserDetails() {
  if (end) co_return;
  ShowStatus("ui_user_details");
  ShowMessage("SYN_SCHOOL", 0);
  const RestResult result = co_await Ask(REST_Login::Instance().GET_GetDetailsUser_UWR());
  IncrementBar();
  if (result.outcome == Outcome::Maintenance) chain.maintenance.Emit();
  // After a server error the chain goes on with the account as stored.
  if (result.code == RequestCode::kServerError || !Require(result)) co_return;

  // Emitted before the account is saved and before `user` is emptied at the end of this stage.
  chain.detailsFetched.Emit();
  if (DataController::IsAParent()) {
    REST_Login::PutInfoParent();
    LogUpload::MergeQueuedVisits();
  } else {
    REST_Login::PutInfoUniqueAccount();
  }
  DataController::SaveUserData();
  DataController::Instance().user = {};
}

// An extra without a share of the bar; its result is ignored, so a failure doesn't stop the chain.
Task SyncRun::SetSecondaryLanguageParent() {
  if (end || DataController::HaveSecondaryLanguage()) co_return;
  co_await Ask(REST_User::Instance().SetSecondaryLanguageParent());
}

Task SyncRun::GetChildrenAccount() {
  if (end) co_return;
  const RestResult result = co_await Ask(LogUpload::DownloadChildren());
  IncrementBar();
  if (Require(result) && from == FROM_MENU) chain.childrenReplaced.Emit();
}

Task SyncRun::GetSchoolTree() {
  if (end) co_return;
  REST_School& client = REST_School::Instance();
  ShowStatus("ui_levels");
  ShowMessage("SYN_SCHOOL", 0);
  const RestResult levels = co_await Ask(client.GET_GetLevelsSchool_UWR());
  IncrementBar();
  if (!Require(levels)) co_return;
  if (client.schoolLevelsObtained.empty()) co_return SignOutSchoolWithoutLevels();

  SchoolMerge merge(client.schoolLevelsObtained);
  // A failed course or profile request doesn't end the run. It only turns this false, and `Commit`
  // is told so.
  bool complete = true;
  ShowMessage("SYN_SCHOOL", 1);
  const std::vector<std::string> levelIds = merge.LevelIds();
  for (int done = 0; const std::string& id : levelIds) {
    const RestResult result = co_await Ask(client.GET_GetCoursesLevel_UWR(id));
    // Returning here skips `Commit`, so a session that ends halfway doesn't commit a partly
    // gathered tree.
    if (end) co_return;
    if (result.Ok()) merge.ReviewCoursesLevelSchool(id, client.schoolCoursesLevelObtained);
    complete &= result.Ok();
    ShowStatus("ui_courses", ++done, Count(levelIds));
    // The levels split one share: with four of them each adds a quarter. Without entries the loop
    // doesn't run, so the share is never divided by zero.
    IncrementBar(Count(levelIds));
  }

  ShowMessage("SYN_NORMAL", 1);
  const std::vector<std::string>& courseIds = merge.CourseToFill();
  for (int done = 0; const std::string& id : courseIds) {
    const RestResult result = co_await Ask(client.GET_GetChildrenCourse_UWR(id));
    if (end) co_return;
    if (result.Ok()) merge.ReviewChildrenCourses(id, client.schoolChildrenCourseObtained);
    complete &= result.Ok();
    ShowStatus("ui_profiles", ++done, Count(courseIds));
    IncrementBar(Count(courseIds));
  }

  // True only if there is a course and no course or profile request failed. The call comes before
  // the check for missing courses, so it is made in that case too.
  merge.Commit(complete && !courseIds.empty());
  if (courseIds.empty()) {
    chain.messageWindow.Emit("msg_problem_school_data_courses");
    end = SyncEnd::Failed;
  } else if (ChildrensController::HasChildPlaying()) {
    ChildrensController::GetChildPlaying();
  }
}

Task SyncRun::GetInfoBaseIntelligences() {
  if (end) co_return;
  ShowMessage("SYN_NORMAL", 2);
  // Not passed to `Require`: without a new base list the run still goes on to the scores.
  co_await Ask(REST_Intelligences::Instance().GetInfoBaseIntelligences());
  // A parent without children goes to the login scene, so the bar must not send them elsewhere.
  const bool needsChild =
      DataController::IsAParent() && DataController::Instance().parent.childrens.empty();
  if (!end && needsChild) {
    // Set before `IncrementBar`, which then adds nothing; `Finish` doesn't fill the bar for this
    // end either.
    end = SyncEnd::SignedOut;
    DataController::Instance().loginNeeded.Emit();
  }
  IncrementBar();
}

Task SyncRun::GetIntelligencesPlatformChildren() {
  if (end) co_return;
  // A copy, because the account's list can be replaced while a request is awaited, which would
  // invalidate the iteration.
  const std::vector<Children> children = DataController::Instance().parent.childrens;
  for (int done = 0; const Children& child : children) {
    // A child that isn't on the platform needs no request but still counts as a part, so the share
    // is filled.
    if (Children::ChildInPlataform(child.id)) {
      co_await Ask(REST_Intelligences::Instance().RefreshScores(child.id));
      if (end) co_return;
    }
    ShowStatus("ui_intelligences", ++done, Count(children));
    IncrementBar(Count(children));
  }
  DataController::SaveUserData();
  if (from == FROM_MENU) ChildrensController::ProcessIntelligenceProgress();
  if (Settings::GetInt(SettingKeys::PRE_LOGIN_USER) == 1) {
    DataController::Instance().DONE_INTELLIGENCES_OBTAINED = true;
  }
}

Async<RestResult> SyncRun::Ask(Async<RestResult> request) {
  // Screens share the clients, and may have set them otherwise since the last request.
  for (REST* client : std::initializer_list<REST*>{
           &REST_Login::Instance(), &REST_User::Instance(), &REST_Children::Instance(),
           &REST_Intelligences::Instance(), &REST_School::Instance()}) {
    client->UseLoader(ShowsLoader());
  }
  const RestResult result = co_await request;
  // Compared first: if the token has changed, an expired answer belongs to the earlier session,
  // and handling it would log out the one that took its place.
  if (REST::GetJWT() != token) {
    end = SyncEnd::SignedOut;
  } else if (result.outcome == Outcome::SessionExpired) {
    end = SyncEnd::SignedOut;
    SyncChain::HandleExpiredSession();
  }
  co_return result;
}

bool SyncRun::Require(const RestResult& result) {
  // Keeps an `end` that is already set, so the `SignedOut` from `Ask` isn't turned into `Failed`.
  if (!end && !result.Ok()) end = SyncEnd::Failed;
  return !end;
}

void SyncRun::SignOutSchoolWithoutLevels() {
  end = SyncEnd::SignedOut;
  chain.messageBar.Emit("ui_msg_school_without_levels", kMessageSeconds);
  // Settings and flag are reset before `loginNeeded`, so its listeners find them cleared.
  Settings::SetInt(SettingKeys::LOGGED_USER, 0);
  Settings::SetInt(SettingKeys::PRE_LOGIN_USER, 0);
  DataController::Instance().DONE_INTELLIGENCES_OBTAINED = false;
  DataController::Instance().loginNeeded.Emit();
}

void SyncRun::Finish() {
  // Sends what is missing, for example 40 after a run that failed at 60. This also makes up for
  // rounding and for stages that gave no share. A signed-out run leaves the bar short, since the
  // login scene has been asked for.
  if (from == FROM_OPEN_APP && end != SyncEnd::SignedOut && progressAdded < kFullBar) {
    chain.progress.Emit(kFullBar - progressAdded);
  }
  if (ShowsLoader()) ShellSignals::Instance().loadingWindow.Emit(false);
  if (from == FROM_MAIN) BrinkoReviewLogs::ResetCounterReviewInternet();
  // An `end` that no stage has set means that the run got through.
  chain.ended.Emit(from, end.value_or(SyncEnd::Done));
}

bool SyncRun::ShowsLoader() const {
  return from == FROM_MENU || from == FROM_LOGIN;
}

// With shares of 20 percent and four parts, each call adds 5. `parts` must not be 0; the callers
// pass the size of the list they are looping over.
void SyncRun::IncrementBar(int parts) {
  // The check for a full bar lets a parent's score stage run on after an upload without adding
  // more.
  if (from != FROM_OPEN_APP || end || progressAdded >= kFullBar) return;
  const float amount = amountProgressBar / static_cast<float>(parts);
  progressAdded += amount;
  chain.progress.Emit(amount);
}

void SyncRun::ShowStatus(const char* stage, int done, int total) const {
  if (from == FROM_OPEN_APP) chain.status.Emit({stage, done, total});
}

}  // namespace brinko
