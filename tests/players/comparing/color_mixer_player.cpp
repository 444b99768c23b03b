#include "games/comparing/color_mixer/color_mixer.h"
#include "platform/physics/collider_2d.h"
#include "tools/drive/play/player.h"

namespace brinko::color_mixer {
namespace {

using Game = Challenge_VIS_MAT_Color_Mixer;

/// Pours a bucket that mixes into the colour asked into a free zone, or another for a mistake;
/// in the hunt, touches a thing of that colour.
void Move(drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (game.hunting) {
    for (const Ref<MovingObj>& thing : game.objectsPool) {
      if (thing->object->IsActiveSelf() && thing->colorObject == game.currentColor) {
        play.driver.Tap(thing->object);
        return;
      }
    }
    return;
  }
  if (!game.IsAsking()) return;
  Ref<Object> zone;
  for (const Ref<Object>& free : game.zones) {
    if (free->Get<Collider2D>()->IsEnabled()) zone = free;
  }
  if (!zone) return;
  // Both paints of the mix are right, so a mistake takes one of the others.
  std::vector<Ref<Object>> right;
  std::vector<Ref<Object>> wrong;
  for (const Ref<Object>& bucket : game.buckets->Dealt()) {
    if (!bucket->Get<kit::Piece>()->IsEnabled()) continue;
    for (const colormix::Paint& paint : game.colorsOptionsPool) {
      if (paint->GetColorName(false) != bucket->name) continue;
      (paint->MixesInto(*game.currentColor) ? right : wrong).push_back(bucket);
    }
  }
  if (right.empty()) return;
  play.driver.Drag(!wrong.empty() && play.WantsMistake() ? wrong.front() : right.front(), zone);
}

const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), Move);

}  // namespace
}  // namespace brinko::color_mixer
