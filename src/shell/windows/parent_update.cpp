/*
 * Sends the parent's record as it stands in DataController, so callers change it there first; the
 * account is saved locally only after the backend has accepted it.
 */
#include "shell/windows/parent_update.h"

#include "backend/rest_user.h"
#include "core/data_controller.h"
#include "shell/companion_lines.h"

namespace brinko {

Async<bool> SendParent() {
  REST_User& client = REST_User::Instance();
  client.UseLoader(true);
  const RestResult result = co_await client.PUT_Parent_UWR(DataController::Instance().parent);
  if (result.Ok()) {
    DataController::SaveUserData();
  } else if (result.code == UpdateCode::kTooManySessions) {
    UIViewsController::PlayLimitSessionError();
  } else {
    UIViewsController::PlayError();
  }
  co_return result.Ok();
}

}  // namespace brinko
