/*
 * Plays the stop letter activities, whose slugs come from the StopActivities table. Before play
 * begins a call taps a letter button; after that each call drags one card to one bucket.
 */
#include "games/letters/stop_letter/stop_letter.h"
#include "tools/drive/play/player.h"

namespace brinko::stop_letter {
namespace {

const drive::Player kPlayer(
    drive::RowsOf(StopActivities, &StopActivity::slug), [](drive::Play& play) {
      const auto& game = play.Find<Challenge_LIN_VIS_Association_Initial_Letter_Word_4>();
      if (!game.IsPlaying()) {
        const std::vector<Ref<Object>> letters = game.letterButtons->Dealt();
        // An empty list must stop here, since the pick below takes a remainder by its size.
        if (letters.empty() || !game.canvasGroupStageSelection->interactable) return;
        // Each seed's run picks its own letter, so that runs together play them all.
        play.driver.Tap(letters[(play.driver.Options().driver.seed - 1) % letters.size()]);
        return;
      }
      if (!game.playing) return;
      const bool right = !play.WantsMistake();
      for (const Ref<Object>& card : game.options->Dealt()) {
        const std::string& category = game.categoryOf.at(card->name);
        // Cards of category "__" are passed over for a right move and are the only ones used for a
        // mistake.
        if ((category != "__") != right) continue;
        for (const Ref<Object>& bucket : game.buckets->Dealt()) {
          // A right move needs the bucket named after the card's category; a mistake takes the
          // first bucket with another name.
          if (right != (bucket->name == category)) continue;
          play.driver.Drag(card, bucket);
          return;
        }
      }
    });

}  // namespace
}  // namespace brinko::stop_letter
