/*
 * Sets up the launch link reader at once and the loading of play times for each `dataLoaded`.
 */
#include "backend/backend.h"

#include "backend/deep_link.h"
#include "backend/time_tracker.h"
#include "core/data_controller.h"

namespace brinko {

void StartBackend() {
  ProcessDeepLinkMngr::Instance();
  DataController::Instance().dataLoaded.Connect([] { TimeTracker::Instance().LoadTimes(); });
}

}  // namespace brinko
