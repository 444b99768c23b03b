/*
 * Drags one visible pill a call onto a bucket whose value equals the pill's count, or onto one
 * whose value differs when a mistake is wanted. Nothing moves until the board is fully opaque and
 * every visible pill is at rest at full size.
 */
#include "challenges/kit/syllables/syllable_bucket.h"
#include "games/syllable_building/classify_words/classify_words.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "tools/drive/play/player.h"

namespace brinko::classify_words {
namespace {

const drive::Player kPlayer(
    {"LIN_KIN_Classify_Words_Syllables_1", "LIN_KIN_Classify_Words_Syllables_2"},
    [](drive::Play& play) {
      const auto& game = play.Find<Challenge_LIN_KIN_Classify_Words_Syllables_1>();
      if (!game.IsAsking() || game.board->alpha < 1) return;
      const bool right = !play.WantsMistake();
      // One that flies into its bucket first lands there.
      for (const Ref<Object>& pill : game.pills->Dealt()) {
        if (pill->IsActiveSelf() && (Tween::IsTweening(pill) || pill->LocalScale().x < 1)) return;
      }
      for (const Ref<Object>& pill : game.pills->Dealt()) {
        if (!pill->IsActiveSelf()) continue;
        const int count = pill->Get<WordPill>()->count;
        for (const Ref<Object>& bucket : game.buckets->Dealt()) {
          const bool fits = bucket->Get<SyllableBucket>()->value == count;
          // Equality of the two flags serves both cases: for a count of 3 and buckets 2, 3, 4, a
          // right move takes bucket 3 and a mistake bucket 2.
          if (fits == right) return play.driver.Drag(pill, bucket);
        }
      }
    });

}  // namespace
}  // namespace brinko::classify_words
