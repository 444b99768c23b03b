/*
 * Sends queued entries through the REST clients, one request at a time. Each public function
 * passes an upload to `InTurn`, which starts it when the one before has ended. The upload then
 * looks at the queue afresh, sends, and removes the entry if the answer settles it. The queue and
 * the account can change during any wait, so entries and children are looked up again afterwards
 * and not kept as pointers.
 */
#include "backend/log_upload.h"

#include "backend/rest_children.h"
#include "backend/rest_intelligences.h"
#include "backend/rest_user.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/records/find_by.h"

namespace brinko::LogUpload {
namespace {

constexpr RestResult kAlreadySent{Outcome::Done, RequestCode::kSuccess};
constexpr RestResult kHeldBack{Outcome::Failed, RequestCode::kError};
// The two families of codes clash: 1 is success in `RequestCode` but an error in `UpdateCode`.
// Uploads of coins must therefore use this pair and not the one above.
constexpr RestResult kUpdateAlreadySent{Outcome::Done, UpdateCode::kSuccess};
constexpr RestResult kUpdateHeldBack{Outcome::Failed, UpdateCode::kError};

// The upload under way, shared by all callers in the same world.
struct Turns final : Service {
  TaskHandle current;
};

// Writes to shared memory, so the result still has a place to go when the caller that awaits it
// has been stopped.
Task Keep(Async<RestResult> request, std::shared_ptr<RestResult> result) {
  *result = co_await request;
}

// Runs the request as a detached task, so stopping the caller does not cut off the work that
// follows the answer, such as removing the entry.
Async<RestResult> InTurn(Async<RestResult> request) {
  TaskHandle& current = World::Get<Turns>().current;
  // Checked again after each frame, since another waiting caller may have taken the turn. Nothing
  // may be awaited between the end of this loop and the assignment to `current`, or two callers
  // could go at once.
  while (current.IsRunning())
    co_await NextFrame();
  const auto result = std::make_shared<RestResult>();
  current = RunDetached(Keep(std::move(request), result));
  co_await current;
  co_return *result;
}

BrinkoLogs& Logs() {
  return LogQueue::Instance().logs;
}

template <class Entry>
bool Holds(const std::vector<Entry>& entries, const Entry& entry) {
  return std::ranges::find(entries, entry) != entries.end();
}

// Anything else, such as no response, maintenance, an expired session or a changed account, leaves
// the entry queued for another try.
bool IsSettled(const RestResult& result) {
  return result.Ok() || result.outcome == Outcome::Refused;
}

// The oldest queued change of the child, or null if there is none. The pointer goes into the
// queue's vector, so use it before the queue changes.
const BrinkoLog_CHILD* FirstChangeOf(std::string_view childId) {
  const auto idOf = [](const BrinkoLog_CHILD& entry) -> std::string_view { return entry.child.id; };
  return FindBy(Logs().childrenlogs, idOf, childId);
}

/// The backend would refuse anything about such a child, and the entry would be lost.
bool AwaitsCreation(std::string_view childId) {
  const BrinkoLog_CHILD* change = FirstChangeOf(childId);
  return change && change->type == BrinkoLog_CHILD::kAdd;
}

// Any type other than an addition or a deletion is sent as a renaming.
Async<RestResult> RequestFor(const BrinkoLog_CHILD& change) {
  REST_Children& client = REST_Children::Instance();
  if (change.type == BrinkoLog_CHILD::kAdd) {
    return client.POST_AddChild_UWR(change.child, change.entry);
  }
  if (change.type == BrinkoLog_CHILD::kDeleted) {
    return client.DELETE_DeleteChild_UWR(change.child.id, change.entry);
  }
  return client.PUT_RefreshDataChild_UWR(change.child, change.entry);
}

Async<RestResult> UploadChange(BrinkoLog_CHILD change) {
  if (!Holds(Logs().childrenlogs, change)) co_return kAlreadySent;
  // Changes of one child go out in queue order: with an addition and then a renaming queued, the
  // renaming is held back until the addition has left. The pointer cannot be null, as the line
  // above has just found an entry with this id.
  if (*FirstChangeOf(change.child.id) != change) co_return kHeldBack;
  const RestResult result = co_await RequestFor(change);
  if (!IsSettled(result)) co_return result;

  // Must be read before `Remove`, after which the entry is gone in either case. If the addition
  // vanished during the request, the backend now has a child that the queue no longer wants, so a
  // deletion is queued under the id it has just given. Otherwise the local id is replaced by that
  // id.
  const bool deletedMeanwhile = !Holds(Logs().childrenlogs, change);
  LogQueue::Remove(change);
  if (result.Ok() && change.type == BrinkoLog_CHILD::kAdd) {
    REST_Children& client = REST_Children::Instance();
    if (deletedMeanwhile) {
      LogQueue::Add(BrinkoLog_CHILD{BrinkoLog_CHILD::kDeleted, {.id = client.childParse.id}});
    } else {
      client.ReviewIDChild(change.child.id);
    }
  }
  co_return result;
}

Async<RestResult> UploadAttempt(BrinkoLog_CHALLENGE_PLAYED attempt) {
  if (!Holds(Logs().challengesPlayedLogs, attempt)) co_return kAlreadySent;
  if (AwaitsCreation(attempt.child_id)) co_return kHeldBack;
  const RestResult result =
      co_await REST_Intelligences::Instance().POST_ChallengeAttempt_UWR(attempt);
  if (IsSettled(result)) LogQueue::Remove(attempt);
  co_return result;
}

// Sends the parent's whole list of visits and not just this entry, so the queued ones are merged
// in first.
Async<RestResult> UploadVisits(BrinkoLog_EXP visits) {
  MergeQueuedVisits();
  const RestResult result = co_await REST_User::Instance().PUT_ParentExperiences_UWR(
      DataController::Instance().parent.visited_experiences);
  if (!IsSettled(result)) co_return result;
  LogQueue::Remove(visits);
  // Visits may have been queued during the request; merging again puts them in the record before
  // it is saved.
  MergeQueuedVisits();
  DataController::SaveUserDataBehind();
  co_return result;
}

// Takes just the id, because the amount to send is read from the queue when the turn comes.
Async<RestResult> UploadCoins(std::string childId) {
  const CoinsChild* entry = FindById(Logs().coinsLogs, childId);
  if (!entry) co_return kUpdateAlreadySent;
  if (AwaitsCreation(childId)) co_return kUpdateHeldBack;
  // Coins won while the request is under way, or after an answer that was lost, wait for the next.
  const CoinsSent sent = LogQueue::CoinsToSend(*entry);
  const RestResult result =
      co_await REST_Children::Instance().PUT_CoinsChild_UWR({sent.id, sent.coins}, sent.entry);
  if (IsSettled(result)) LogQueue::Remove(sent);

  // With 5 coins sent and an answer of 30, the client has set the child to 30. If 2 more are
  // queued by now, the child ends at 32.
  Children* child = ChildrensController::GetChildById(childId);
  if (result.Ok() && child) {
    // The backend's total lacks what was won while the request was under way.
    if (const CoinsChild* more = FindById(Logs().coinsLogs, childId)) child->coins += more->coins;
    DataController::SaveChildren();
  }
  co_return result;
}

Async<RestResult> FetchAndAdoptChildren() {
  const RestResult result = co_await REST_Children::Instance().GET_GetChildren_UWR();
  if (result.Ok()) REST_Children::Instance().AdoptChildren();
  co_return result;
}

}  // namespace

Async<RestResult> Send(BrinkoLog_CHILD change) {
  return InTurn(UploadChange(std::move(change)));
}

Async<RestResult> Send(BrinkoLog_CHALLENGE_PLAYED attempt) {
  return InTurn(UploadAttempt(std::move(attempt)));
}

Async<RestResult> Send(BrinkoLog_EXP visits) {
  return InTurn(UploadVisits(std::move(visits)));
}

Async<RestResult> Send(BrinkoLog_COINS won) {
  return InTurn(UploadCoins(std::move(won.id)));
}

Async<RestResult> DownloadChildren() {
  return InTurn(FetchAndAdoptChildren());
}

// Names already in the record are skipped, so merging repeatedly adds nothing twice.
void MergeQueuedVisits() {
  std::vector<std::string>& visited = DataController::Instance().parent.visited_experiences;
  for (const BrinkoLog_EXP& entry : Logs().experiencesCollectedLogs) {
    for (const std::string& name : entry.experiences) {
      if (!Holds(visited, name)) visited.push_back(name);
    }
  }
}

}  // namespace brinko::LogUpload
