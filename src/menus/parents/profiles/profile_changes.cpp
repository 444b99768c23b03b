/*
 * Carries changes to a parent's children into the local data and on to the backend. Adding,
 * renaming and removing all pass through `Submit`, which queues an entry, sends it if it may go
 * now, and reports whether the change stands. A new child is listed before that call and taken out
 * again on failure; a new name or a removal is applied only after it succeeds.
 */
#include "menus/parents/profiles/profile_changes.h"

#include "backend/log_upload.h"
#include "backend/rest_children.h"
#include "core/brinko_info.h"
#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/texts.h"
#include "menus/parents/menu_outcomes.h"
#include "shell/companion_lines.h"
#include "shell/main_scene_link.h"
#include "shell/message_bar.h"
#include "shell/shared_windows.h"
#include "shell/ui_views_controller.h"

namespace brinko {
namespace {

constexpr int kNotFound = 404;
constexpr char kSentLater[] = "ui_msg_profile_sent_later";

std::vector<Children>& Family() {
  return DataController::Instance().parent.childrens;
}

void Forget(const std::string& childId) {
  std::erase_if(Family(), [&](const Children& child) { return child.id == childId; });
}

/// The changes of one child reach the backend in order, starting with its creation.
bool MustWait(const BrinkoLog_CHILD& change) {
  const std::string& id = change.child.id;
  // Any change but an add waits while the child is not in the platform: the new name of a child
  // added offline must not arrive before the child does.
  if (change.type != BrinkoLog_CHILD::kAdd && !Children::ChildInPlataform(id)) return true;
  // A queued entry for the same child also holds the change back. If one rename is still queued
  // and a second were sent at once, the first would arrive later and win.
  return std::ranges::any_of(LogQueue::Instance().logs.childrenlogs,
                             [&](const BrinkoLog_CHILD& queued) { return queued.child.id == id; });
}

void SayWhy(const RestResult& result) {
  if (result.code == RequestCode::kTooManyProfiles) {
    UIViewsController::PlayAudio("Companion/Login SignUp/Profile_Child_Limit");
  } else if (result.outcome == Outcome::Refused && result.status == kNotFound) {
    UIViewsController::PlayAudio("Companion/Login SignUp/Profile_Child_Not_Exist");
  } else {
    UIViewsController::PlayError();
  }
}

}  // namespace

Async<bool> ProfileChanges::Submit(BrinkoLog_CHILD change, bool connected) {
  // Asked before the change is queued; afterwards `MustWait` would find this very entry and
  // nothing would be sent.
  const bool sendNow = connected && !MustWait(change);
  // Named before it is queued, so that the queued entry and the sent one share a name.
  change.entry = NewEntryName();
  LogQueue::Add(change);
  // Stays `Done` when nothing is sent, so a change left to the queue counts as made.
  RestResult result{Outcome::Done};
  if (sendNow) {
    REST_Children::Instance().UseLoader(true);
    result = co_await LogUpload::Send(change);
  }
  UIViewsController::HideWindowsLoading();

  // A 404 for a deletion means that the backend no longer has the child, which is the state asked
  // for, so it counts as success.
  const bool alreadyGone = change.type == BrinkoLog_CHILD::kDeleted &&
                           result.outcome == Outcome::Refused && result.status == kNotFound;
  if (result.Ok() || alreadyGone) co_return true;
  if (result.outcome == Outcome::NoResponse) {
    // The backend may have made the change and lost the answer: the entry stays queued under its
    // name, as when offline, so that the next synchronisation makes it once.
    UIViewsController::DisplayErrorMsg(Texts::GetTextUI(kSentLater), true, false);
    co_return true;
  }
  // The change was not taken, so its entry leaves the queue; otherwise it could be sent later,
  // after the caller has given the change up.
  LogQueue::Remove(change);
  if (!HandleInterruption(result)) SayWhy(result);
  co_return false;
}

Async<bool> ProfileChanges::AddNewProfileChild(Children child) {
  child.id = Children::NewLocalId();
  child.InitializeProgress(false);
  const bool connected = co_await BrinkoInfo::CheckInternetConnection(true);
  // Listed first, because the upload gives the listed child its new id.
  Family().push_back(child);
  const bool added = co_await Submit({BrinkoLog_CHILD::kAdd, child}, connected);
  // Takes back the child listed above, found by the local id that this copy still has.
  if (!added) Forget(child.id);
  DataController::SaveUserData();
  changed.Emit();
  co_return added;
}

Task ProfileChanges::SaveNewNameChild(std::string childId, Text name) {
  // The touch that ended the edit may be meant for a button, which the loading window would cover.
  co_await Seconds(0.5f);
  name = name.Trim();
  const Children* before = ChildrensController::GetChildById(childId);
  if (!CheckName(name)) {
    UIViewsController::PlayMissingInputData();
  } else if (before && name != before->name) {
    const bool connected = co_await BrinkoInfo::CheckInternetConnection(true);
    const bool renamed =
        co_await Submit({BrinkoLog_CHILD::kName, {.id = childId, .name = name}}, connected);
    // Looked up again, because the list may have changed during the waits, which would leave
    // `before` pointing at nothing valid.
    if (Children* child = ChildrensController::GetChildById(childId); child && renamed) {
      child->name = name;
      DataController::SaveUserData();
      MainSceneLink::Instance().view->ChangeUIDataChildren();
    }
  }
  // Emitted on every path, also for a bad, unchanged or refused name: the row already shows what
  // was typed, and the rebuild puts the stored name back.
  changed.Emit();
}

Async<bool> ProfileChanges::RemoveProfileChild(std::string childId) {
  const bool connected = BrinkoInfo::CheckInternetFast(true, true);
  // A refusal ends here, before the child's files and its place in the list are touched.
  if (!co_await Submit({BrinkoLog_CHILD::kDeleted, {.id = childId}}, connected)) co_return false;
  ChildFiles::DeleteFolderChild(childId);
  Forget(childId);
  DataController::SaveUserData();
  LogQueue::DeletedChildLogs(childId);
  changed.Emit();
  co_return true;
}

}  // namespace brinko
