/*
 * Gives an expired session and maintenance one common treatment, so that callers need to handle
 * only the other outcomes.
 */
#include "menus/parents/menu_outcomes.h"

#include "backend/endpoint.h"
#include "backend/sync_chain.h"
#include "shell/shared_windows.h"

namespace brinko {

bool HandleInterruption(const RestResult& result) {
  if (result.outcome == Outcome::SessionExpired) {
    SyncChain::HandleExpiredSession();
  } else if (result.outcome == Outcome::Maintenance) {
    UIViewsController::ShowWindowsMaintenance();
  } else {
    // Nothing has been shown, and the result may be a success or another failure.
    return false;
  }
  return true;
}

}  // namespace brinko
