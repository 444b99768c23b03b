/*
 * Moves the music's volume a little in each frame, towards a lowered or the full level. The flag
 * `lowering` names the move that is due, which advances while the busy state agrees with it.
 */
#include "challenges/widgets/sound/brinko_progressive_background_music.h"

#include "challenges/widgets/helpers/target_presence.h"
#include "core/brinko_info.h"
#include "platform/audio/audio_source.h"
#include "shell/scene_flow.h"

namespace brinko {

void BrinkoProgressiveBackgroundMusic::Start() {
  fullVolume = object->Get<AudioSource>()->volume;
}

void BrinkoProgressiveBackgroundMusic::Update() {
  if (!BrinkoInfo::Instance().SOUND_BACKGROUND_APP) return;
  const bool busy =
      World::Get<TargetPresence>().isTracking || SceneFlow::Instance().challengeInitiated;
  if (busy != lowering) return;

  float& volume = object->Get<AudioSource>()->volume;
  const float goal = lowering ? fullVolume * CHANGE_PERCENTAGE / 100 : fullVolume;
  // The step is per frame: from 0.8 down to 40 percent, 0.32, takes about 48 frames. The flag
  // turns only once the goal is reached.
  volume = MoveTowards(volume, goal, 0.01f);
  if (volume == goal) lowering = !lowering;
}

}  // namespace brinko
