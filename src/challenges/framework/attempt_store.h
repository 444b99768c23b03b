#pragma once

/// Keeps what an attempt came to, on the device and on the backend.
namespace brinko::AttemptStore {

/// Stops and zeroes the timer, and adds its time to the attempt and the intelligence.
void ResetTimer();
/// As the results show: stops the timer, queues the finished attempt and saves what it won, as
/// `ProcessAttempt` does. Closing the app there then loses nothing, and leaving the results keeps
/// none of it a second time.
void KeepFinished();
/// Queues the attempt if it holds an answer. When online, posts the newest queued one, and a second
/// later fetches the child's new scores.
void ProcessInfoChallenge();
/// Saves the cards, the intelligence's progress and best times, and queues the coins won.
void ProcessAttempt();

}  // namespace brinko::AttemptStore
