#include "challenges/kit/syllables/syllable_bucket.h"
#include "games/phonemes/r_buckets/r_buckets.h"
#include "tools/drive/play/player.h"

namespace brinko::r_buckets {
namespace {

/// Drags a word of the asked kind into its bucket, or another word into that bucket for a
/// mistake.
const drive::Player kPlayer({"LIN_VIS_Recognize_Strong_Soft_R_2"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Recognize_Strong_Soft_R_2>();
  if (!game.IsAsking()) return;
  const int asked = static_cast<int>(game.Asked());
  Ref<Object> bucket;
  for (const Ref<Object>& each : game.buckets->Dealt()) {
    if (each->Get<SyllableBucket>()->value == asked) bucket = each;
  }
  Ref<Object> right;
  Ref<Object> wrong;
  for (const Ref<Object>& pill : game.pills->Dealt()) {
    if (!pill->IsActive()) continue;
    (pill->Get<WordPill>()->count == asked ? right : wrong) = pill;
  }
  if (!right || !bucket) return;
  play.driver.Drag(play.WantsMistake() && wrong ? wrong : right, bucket);
  play.driver.Wait(1.2f);
});

}  // namespace
}  // namespace brinko::r_buckets
