#pragma once

#include <string>
#include <vector>

namespace brinko::drive {

/// The most targets that any mode of the app looks for.
inline constexpr int kLiveTargets = 82;

struct Survey {
  int shown = 0;
  /// Not found, in the right place, within five frames.
  std::vector<std::string> missed;
  /// While one of these was shown, another was reported.
  std::vector<std::string> mistaken;
};

/// Shows every `stride`th of our targets to a tracker that knows `kLiveTargets` of them: over a
/// photograph, with noise, blur and uneven light, from 120 pixels wide and tilted up to 50 degrees.
Survey SurveyOurTargets(int stride);

}  // namespace brinko::drive
