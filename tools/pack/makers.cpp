/*
 * Gathers the groups of makers into one new set on each call. A group's makers are known to the
 * tools only once its Add function is called here.
 */
#include "tools/pack/makers.h"

#include "tools/pack/models/model_makers.h"
#include "tools/pack/pictures/picture_makers.h"
#include "tools/pack/pictures/stroke_paths.h"
#include "tools/pack/sounds/sound_makers.h"
#include "tools/pack/targets/target_makers.h"
#include "tools/pack/videos/video_maker.h"

namespace brinko::pack {

Makers AllMakers() {
  Makers makers;
  AddPlainMakers(makers);
  AddPictureMakers(makers);
  AddStrokeMakers(makers);
  AddVideoMaker(makers);
  AddSoundMakers(makers);
  AddModelMakers(makers);
  AddTargetMakers(makers);
  return makers;
}

}  // namespace brinko::pack
