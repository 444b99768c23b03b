#include "ar/coloring/morvi_toys.h"
#include "camera_view_ending.h"
#include "challenges/widgets/touch/joystick.h"
#include "games/art/coloring_3d/coloring_3d.h"
#include "tools/drive/play/player.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_3D_Coloring_1;

struct Memory {
  bool chosen = false;
  bool mailed = false;
  bool shown = false;
  bool flown = false;
  CameraViewEnding ending;
};

/// Pushes the stick up and to one side for a while, and lets go.
void Steer(drive::Play& play, const Joystick& stick, float side) {
  const Vec2 centre = play.driver.PointOn(stick.object);
  play.driver.Press(centre);
  play.driver.MoveTo(centre + Vec2(side * 30, -40), 0.3f);
  play.driver.Wait(0.75f);
  play.driver.Moment("steering");
  play.driver.Wait(0.75f);
  play.driver.Release();
}

/// Sends a toy up with a tap, and flies it about by the stick.
void Fly(drive::Play& play, Object& toy) {
  play.driver.Tap(toy);
  play.driver.Wait(2.5f);
  play.driver.Moment("flying");
  Ref<Joystick> stick = toy.GetInChildren<Joystick>();
  if (!stick || !stick->object->IsActive()) return;
  Steer(play, *stick, 1);
  Steer(play, *stick, -1);
}

/// The child picks a sheet, has it mailed on the way with mistakes, shows it coloured to the
/// camera, flies it if it can fly, hears a fact, takes a photo and leaves.
const drive::Player kPlayer({"VIS_NAT_3D_Coloring_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  Memory& memory = play.Remember<Memory>();
  const UIMorviWindowsProcess3DColoring& window = *game.windowsProcess;
  if (!memory.chosen) {
    if (game.gridOptions.empty() || game.uiGridShelf->alpha == 0) return;
    play.driver.Wait(0.5f);
    play.driver.Moment("sheets");
    const auto& cards = game.gridOptions;
    play.driver.Tap(cards[(play.driver.Options().driver.seed - 1) % cards.size()]->object);
    play.driver.Wait(1);
    memory.chosen = true;
    return;
  }
  if (window.IsShown()) {
    if (window.sending) return;
    play.driver.Moment("window");
    if (play.WantsMistake() && !memory.mailed) {
      play.driver.Tap(window.view1->Find("ButtonSendEmail"));
      memory.mailed = true;
      play.driver.Wait(1);
      return;
    }
    const Ref<Object> page = window.view1->IsActive() ? window.view1 : window.view2;
    play.driver.Tap(page->Find("ButtonScan"));
    play.driver.Wait(1);
    return;
  }
  const UIMorviARView3DColoring& view = *game.viewAR;
  if (!view.IsShown()) return;
  if (!memory.shown) {
    play.driver.Moment("asks for the sheet");
    drive::ShowTargets(play.driver, {Game::SheetName(Game::objectSelected)});
    memory.shown = true;
    return;
  }
  if (!view.marker || !view.marker->ob || !view.marker->drawingTarget->captured ||
      !view.marker->ob->IsActive()) {
    play.driver.Wait(0.5f);
    return;
  }
  if (!memory.flown) {
    play.driver.Moment("the model");
    Object& model = *view.marker->ob;
    if (model.Get<MorviZeppelinAR>() || model.Get<MorviBalloon>()) Fly(play, model);
    memory.flown = true;
    return;
  }
  memory.ending.Step(play, view);
});

}  // namespace
}  // namespace brinko::art
