#pragma once

/// The ways in which the attempt at the open activity ends. Each queues and posts it, and saves the
/// child's cards, progress and coins, unless the user is a school's observer. They take effect as
/// the frame ends, when no script of the game can run any more; the frame's first request wins.
namespace brinko::Attempt {

/// Goes to the main scene or, with `nextActivity`, to the one that the results screen proposes.
void CloseChallenge(bool nextActivity = false);
/// Also reports that the child left early.
void CloseChallengeUncompleted();
/// Plays the activity again, as a new attempt.
void ResetChallenge();

}  // namespace brinko::Attempt
