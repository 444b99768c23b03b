/*
 * Requests about a parent's children, with answers kept apart from the account at first. A list
 * lands in `childrenParse` and a single child in `childParse`; `AdoptChildren` and `ReviewIDChild`
 * then carry them into the account, so call these right after the request that filled the field.
 * The coins update is the exception and writes to the account's child while parsing. Adopting a
 * list replays the queue on it, so changes not yet uploaded are kept.
 */
#include "backend/rest_children.h"

#include "backend/time_tracker.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/records/find_by.h"
#include "platform/storage/json_record.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

// A 422 gives `kTooManyProfiles` just when the body names that reason; other 422s give the general
// error.
constexpr std::array<Endpoint::Failure, 3> kProfileFailures = {
    kOnExpired,
    kOnMaintenance,
    {422, RequestCode::kTooManyProfiles, &ErrorApi::profileCapacityExceeded}};

constexpr Endpoint kList{"GET", "/children", kAuth | kLoader, {kOnExpired}};
constexpr Endpoint kAdd{"POST", "/children", kJson | kAuth | kLoader, kProfileFailures};
constexpr Endpoint kRename{"PUT", "/children/{}", kJson | kAuth | kLoader, kProfileFailures};
// Without failure rows, all failures share the code `kError`; an expired session still shows in
// the outcome.
constexpr Endpoint kDelete{"DELETE", "/children/{}", kJson | kAuth};
// As an update, it succeeds with code 0. A 401 for too many sessions gives code 2.
constexpr Endpoint kCoins{
    "PUT", "/children/{}/coins", kJson | kAuth | kLoader | kUpdate, {kOnTooManySessions}};

// Replays the queue in its order, so an addition followed by a renaming ends with the new name.
// Each child is looked up anew, since adding or erasing makes earlier pointers invalid. An
// addition the backend already lists, or a change to a child that is not there, does nothing.
void ApplyQueuedChanges(std::vector<Children>& children) {
  const BrinkoLogs& logs = LogQueue::Instance().logs;
  for (const auto& [type, changed, entry] : logs.childrenlogs) {
    Children* child = FindById(children, changed.id);
    if (type == BrinkoLog_CHILD::kAdd && !child) {
      // Its coins are all in the queue, and are counted below.
      children.emplace_back(changed).coins = 0;
    } else if (type == BrinkoLog_CHILD::kName && child) {
      child->name = changed.name;
    } else if (type == BrinkoLog_CHILD::kDeleted && child) {
      children.erase(children.begin() + (child - children.data()));
    }
  }
  // Comes after the changes so that a child added above gets its coins too. A backend total of 10
  // with 3 queued gives 13; a new child starts at 0 and gets 3.
  for (const CoinsChild& won : logs.coinsLogs) {
    if (Children* child = FindById(children, won.id)) child->coins += won.coins;
  }
}

}  // namespace

Async<RestResult> REST_Children::GET_GetChildren_UWR() {
  return Send(kList, {.parse = ListInto(childrenParse, IsListWithIds)});
}

// The local id is not part of the request. The backend's own id arrives in `childParse`, and
// `ReviewIDChild` puts it in place.
Async<RestResult> REST_Children::POST_AddChild_UWR(const Children& child, std::string entry) {
  const Json fields =
      Json::Object({{"name", child.name}, {"age", child.age}, {"color", child.color}});
  return Send(kAdd, {.body = Json::Object({{"child", fields}}),
                     .parse = std::bind_front(&REST_Children::DoParse_AddChild, this),
                     .entry = std::move(entry)});
}

Async<RestResult> REST_Children::PUT_RefreshDataChild_UWR(const Children& child,
                                                          std::string entry) {
  return Send(
      kRename,
      {.argument = child.id,
       .body = Json::Object({{"id", child.id}, {"child", Json::Object({{"name", child.name}})}}),
       .parse = std::bind_front(&REST_Children::DoParse_AddChild, this),
       .entry = std::move(entry)});
}

Async<RestResult> REST_Children::DELETE_DeleteChild_UWR(std::string id, std::string entry) {
  // There is no parser, so an empty body or any valid JSON will do when the status is good.
  return Send(kDelete, {.argument = std::move(id), .entry = std::move(entry)});
}

Async<RestResult> REST_Children::PUT_CoinsChild_UWR(const CoinsChild& won, std::string entry) {
  const auto parse = [this](const Json& answer) {
    if (!DoParse_AddChild(answer)) return false;
    // Copies field by field to leave the child's progress alone, which `childParse` does not carry
    // from the backend. The coins become the backend's total, so the caller must add what is still
    // queued.
    if (Children* child = ChildrensController::GetChildById(childParse.id)) {
      child->name = childParse.name;
      child->age = childParse.age;
      child->color = childParse.color;
      child->coins = childParse.coins;
    }
    return true;
  };
  return Send(kCoins,
              {.argument = won.id, .body = ToJson(won), .parse = parse, .entry = std::move(entry)});
}

// The dates are set first, while the child can still be found under its local id. Play times are
// kept under the id as well and must move with it.
void REST_Children::ReviewIDChild(std::string localId) {
  if (!DataController::IsAParent()) return;
  if (Children* child = ChildrensController::GetChildById(localId)) {
    child->created_at = childParse.created_at;
    child->updated_at = childParse.updated_at;
  }
  ChildrensController::ChangeChildId(localId, childParse.id);
  TimeTracker::Instance().ChangeChildId(localId, childParse.id);
}

// Works on a copy, so `childrenParse` stays as the backend sent it.
void REST_Children::AdoptChildren() {
  std::vector<Children> children = childrenParse;
  ApplyQueuedChanges(children);
  std::vector<Children>& stored = DataController::Instance().parent.childrens;
  for (Children& child : children) {
    // Progress is taken over from the stored child of the same id, so this must happen before
    // `stored` is replaced.
    if (const Children* before = FindById(stored, child.id)) child.progress = before->progress;
  }
  // The list already includes children whose creation is still queued, so their folders are not
  // taken for leftovers.
  ChildrensController::CleanOldChildrenFiles(children);
  stored = std::move(children);
  // The flag is cleared even if the list is empty, in which case no child is chosen.
  if (std::exchange(ChildrensController::Instance().childSetIsOld, false) && !stored.empty()) {
    ChildrensController::SetFirstChildUser();
  }
  DataController::SaveUserData();
}

// The id is checked before anything is stored, so a bad answer leaves the former `childParse` in
// place.
bool REST_Children::DoParse_AddChild(const Json& answer) {
  auto child = FromJson<Children>(answer);
  if (!ChildFiles::IsValidId(child.id)) return false;
  child.InitializeProgress(false);
  childParse = std::move(child);
  return true;
}

}  // namespace brinko
