#pragma once

namespace brinko {

/// The scenes that all activities share.
void RegisterChallengeFramework();

}  // namespace brinko
