#pragma once

#include <array>
#include <string_view>

#include "platform/base/asset.h"

namespace brinko {

class AudioClip;
class VFS;

/// What the companion says about an answer or a level. The caller plays the clip.
namespace Congratulations {

/// Each is also a key of the companion's texts.
inline constexpr std::array<std::string_view, 6> soundsCongratulations{
    "companion_excellent",
    "companion_very_good",
    "companion_you_did",
    "companion_level_completed",
    "companion_congratulations_next_level",
    "companion_you_have_completed_challenge"};

/// A game's own recording in `vfs`, or else the built-in one.
Asset<AudioClip> GetAudioClipCongratulation(std::string_view id, const VFS* vfs = nullptr);
/// One of the first three, never the same twice running.
Asset<AudioClip> GetAudioClipRandomCongratulation(bool showInBanner = false,
                                                  const VFS* vfs = nullptr);
Asset<AudioClip> GetAudioClipRandomLevelEndCongratulation();
Asset<AudioClip> GetAudioClipFinishChallenge(const VFS* vfs = nullptr);
Asset<AudioClip> GetAudioClipTryAgain();

}  // namespace Congratulations
}  // namespace brinko
