#include "games/music/chromatic_circle/chromatic_circle.h"
#include "tools/drive/play/player.h"

namespace brinko::chromatic_circle {
namespace {

const drive::Player kPlayer({"VIS_KIN_Chromatic_Circle_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_VIS_KIN_Chromatic_Circle_1>();
  if (game.IsWaitingForNext()) return play.driver.Tap(game.nextButton);
  if (!game.IsAsking()) return;
  const bool wrong = play.WantsMistake();
  for (const Ref<Object>& button : game.buttons->Dealt()) {
    if (!button->Get<kit::Piece>()->IsEnabled()) continue;
    const auto slot =
        std::ranges::find(game.colorsDropSpace, button->name,
                          [](const Ref<ColorDropSpace>& space) { return space->object->name; });
    const bool lost = slot != game.colorsDropSpace.end();
    if (lost == wrong) continue;
    // A colour that is still in the circle is dropped on the first slot, which is wrong.
    const Ref<Object> target = lost ? (*slot)->object : game.colorsDropSpace[0]->object;
    return play.driver.Drag(button, target);
  }
});

}  // namespace
}  // namespace brinko::chromatic_circle
