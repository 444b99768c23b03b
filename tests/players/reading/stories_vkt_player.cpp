#include "games/reading/stories_vkt/stories_vkt.h"
#include "tools/drive/play/player.h"

namespace brinko::stories_vkt {
namespace {

/// Presses the right answer, or for a mistake another one.
const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Stories_VKT_1>();
  if (!game.IsAsking()) return;
  const auto right = std::ranges::find_if(game.current->options, &StoryOption::correct);
  play.driver.Tap(play.Choose(game.options->Dealt(), OptionKey(*game.current, *right)));
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko::stories_vkt
