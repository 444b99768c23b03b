/*
 * Drags one word pill per turn into a bucket whose value equals the pill's count, or differs from
 * it for a mistake.
 */
#include "challenges/kit/syllables/syllable_bucket.h"
#include "games/reading/read_words_f/read_words_f.h"
#include "platform/ui/canvas_group.h"
#include "tools/drive/play/player.h"

namespace brinko::read_words_f {
namespace {

const drive::Player kPlayer({"LIN_VIS_Read_Words_F_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Read_Words_F_1>();
  if (!game.IsAsking() || game.gameArea->alpha < 1) return;
  for (const Ref<Object>& pill : game.pills->Dealt()) {
    const int count = pill->Get<WordPill>()->count;
    const bool wrong = play.WantsMistake();
    for (const Ref<Object>& bucket : game.buckets->Dealt()) {
      // For a count of 3 and no mistake, bucket 2 gives false == false and is skipped, while
      // bucket 3 gives true == false and is used.
      if ((bucket->Get<SyllableBucket>()->value == count) == wrong) continue;
      play.driver.Drag(pill, bucket);
      play.driver.Wait(0.8f);
      return;
    }
  }
});

}  // namespace
}  // namespace brinko::read_words_f
