#pragma once

namespace brinko {

/// The games in which bubbles are captured with a ray gun.
void RegisterCaptureGames();

}  // namespace brinko
