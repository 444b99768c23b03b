/*
 * Picks the companion's spoken praise by its id and looks it up, first in a game's own files where
 * they are given and then among the built-in clips. The random picks share one remembered number,
 * kept in the world.
 */
#include "challenges/framework/congratulations.h"

#include "challenges/framework/ui_companion_message.h"
#include "content/clips.h"
#include "content/vfs.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"

namespace brinko::Congratulations {
namespace {

struct LastDraw final : Service {
  int number = 0;
};

/// From 0 to 2, and not the last one.
int GetNumRandom() {
  int& number = World::Get<LastDraw>().number;
  // A step of 1 or 2 around three values cannot land on the same one: after 2 comes 0 or 1.
  number = (number + Random::Range(1, 3)) % 3;
  return number;
}

}  // namespace

Asset<AudioClip> GetAudioClipCongratulation(std::string_view id, const VFS* vfs) {
  if (Asset<AudioClip> own = vfs ? vfs->Get<AudioClip>(id) : nullptr) return own;
  return Clips::GetAudioClipCongratulations(id);
}

Asset<AudioClip> GetAudioClipRandomCongratulation(bool showInBanner, const VFS* vfs) {
  const std::string_view id = soundsCongratulations[GetNumRandom()];
  const Asset<AudioClip> clip = GetAudioClipCongratulation(id, vfs);
  // The banner stays for the length of the clip, so without a clip there is none.
  if (showInBanner && clip) {
    UICompanionMessage::Instance().SetOneLine(Texts::GetTextCompanion(id));
    UICompanionMessage::Instance().ShowMessage(clip->Length());
  }
  return clip;
}

Asset<AudioClip> GetAudioClipRandomLevelEndCongratulation() {
  // Draws of 0 and 2 give entry 3, and 1 gives entry 4. The draw also moves the number that the
  // praise for answers uses.
  return GetAudioClipCongratulation(soundsCongratulations[3 + GetNumRandom() % 2]);
}

Asset<AudioClip> GetAudioClipFinishChallenge(const VFS* vfs) {
  return GetAudioClipCongratulation(soundsCongratulations.back(), vfs);
}

Asset<AudioClip> GetAudioClipTryAgain() {
  return Clips::GetAudioClip("Companion/companion_oh_try_again", ClipKind::ALL);
}

}  // namespace brinko::Congratulations
