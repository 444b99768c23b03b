#pragma once

#include "backend/endpoint.h"
#include "core/records/logs.h"
#include "platform/scene/task.h"

/// Sends entries of the log queue. An entry leaves the queue only when the backend has taken it or
/// has refused it for good. Uploads go one at a time and finish even when the awaiting task is
/// stopped, so the sync chain and a screen never both send the same entry.
namespace brinko::LogUpload {

/// Queue the entry first. One that has left the queue by its turn counts as done. One that must
/// wait for a queued change of its child is not sent, and counts as failed.
Async<RestResult> Send(BrinkoLog_CHILD change);
Async<RestResult> Send(BrinkoLog_CHALLENGE_PLAYED attempt);
/// These two give an `UpdateCode`.
Async<RestResult> Send(BrinkoLog_EXP visits);
Async<RestResult> Send(BrinkoLog_COINS won);

/// Fetches the parent's children and adopts the list, with no upload in between to outdate it.
Async<RestResult> DownloadChildren();

/// Adds the visits that are still queued to the parent's record.
void MergeQueuedVisits();

}  // namespace brinko::LogUpload
