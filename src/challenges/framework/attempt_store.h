#pragma once

/// Keeps what an attempt came to, on the device and on the backend.
namespace brinko::AttemptStore {

/// Stops and zeroes the timer, and adds its time to the attempt and the intelligence.
void ResetTimer();
/// Queues the finished attempt, with its time so far, as its results show: closing the app there
/// loses nothing, and the attempt is not queued again when the results are left.
void QueueFinished();
/// Queues the attempt if it holds an answer. When online, posts the newest queued one, and a second
/// later fetches the child's new scores.
void ProcessInfoChallenge();
/// Saves the cards, the intelligence's progress and best times, and queues the coins won.
void ProcessAttempt();

}  // namespace brinko::AttemptStore
