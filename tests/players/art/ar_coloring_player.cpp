#include "camera_view_ending.h"
#include "games/art/ar_coloring/ar_coloring.h"
#include "tools/drive/play/player.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::art {
namespace {

struct Memory {
  bool shown = false;
  CameraViewEnding ending;
};

/// The child holds the coloured page up to the camera, hears a fact, takes a photo of the model
/// and leaves.
const drive::Player kPlayer({"VIS_NAT_3D_Coloring_Zeppelin"}, [](drive::Play& play) {
  const auto& game = play.Find<ARColoringSceneBase>();
  const ARColoringObjectView& view = *game.objectView;
  Memory& memory = play.Remember<Memory>();
  if (!memory.shown) {
    play.driver.Wait(1);
    play.driver.Moment("asks for the sheet");
    drive::ShowTargets(play.driver, {view.sheetName});
    memory.shown = true;
    return;
  }
  if (!view.drawingTarget->captured || !view.drawingTarget->baseObj->IsActive()) {
    play.driver.Wait(0.5f);
    return;
  }
  if (!memory.ending.heardAFact) play.driver.Moment("the model");
  memory.ending.Step(play, game);
});

}  // namespace
}  // namespace brinko::art
