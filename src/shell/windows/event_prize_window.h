#pragma once

namespace brinko {

class Object;

/// The discount won at an event's stand, in percent: the quicker the play, the larger.
int EventPrizePercentage(int secondsPlayed);

/// Shows that prize on a canvas of its own, which the window's button destroys.
Object& ShowWindowsWinVORA(int secondsPlayed);

}  // namespace brinko
