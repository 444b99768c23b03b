#include "drawing/surfaces/brush_drawer.h"
#include "games/phonemes/r_colouring/r_colouring.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::r_colouring {
namespace {

/// Back and forth over the whole word in one stroke, rows closer than the pen is high.
void PaintOver(drive::Play& play, const Object& sheet) {
  const Rect screen = Ui::ScreenRect(sheet);
  std::vector<Vec2> stroke;
  const float step = 0.05f;
  bool rightwards = true;
  for (float y = 0.02f; y <= 0.99f; y += step) {
    for (float x = 0; x <= 1.001f; x += 0.05f)
      stroke.push_back(screen.min + Vec2(rightwards ? x : 1 - x, y) * screen.size);
    rightwards = !rightwards;
  }
  play.driver.Trace(stroke);
  play.driver.Release();
}

/// Chooses the colour of the next word to paint, the other one for a mistake, and paints it.
const drive::Player kPlayer({"LIN_VIS_Recognize_Strong_Soft_R_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Recognize_Strong_Soft_R_1>();
  if (!game.IsAsking()) return;
  for (int i = 0; i < Challenge_LIN_VIS_Recognize_Strong_Soft_R_1::kSlots; ++i) {
    const auto& slot = game.slots[i];
    if (slot.checkmark->IsActiveSelf()) continue;
    const bool strong = game.currentOptions[i].strong != play.WantsMistake();
    play.driver.Tap(strong ? game.buttonStrong : game.buttonWeak);
    play.driver.Wait(0.3f);
    PaintOver(play, *slot.canvas->object);
    play.driver.Wait(1.5f);
    return;
  }
});

}  // namespace
}  // namespace brinko::r_colouring
