#pragma once

/// The ways in which the attempt at the open activity ends. Each queues and posts it, and saves the
/// child's cards, progress and coins, unless nothing was recorded or the user is an observer.
namespace brinko::Attempt {

/// Goes to the main scene or, with `nextActivity`, to the one that the results screen proposes.
/// Until another activity is opened, closing again does nothing.
void CloseChallenge(bool nextActivity = false);
/// Also reports that the child left early.
void CloseChallengeUncompleted();
/// Plays the activity again, as a new attempt.
void ResetChallenge();

}  // namespace brinko::Attempt
