#pragma once

#include "tools/drive/play/player.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::art {

/// The end of a visit to a camera view of the art brand: the child hears a fact, takes a photo
/// and leaves, one step a turn. The component given holds the view's buttons.
struct CameraViewEnding {
  bool heardAFact = false;
  bool photographed = false;

  template <class View>
  void Step(drive::Play& play, const View& view) {
    if (!heardAFact) {
      play.driver.Tap(view.object->FindDeep("ButtonDidYouKnow"));
      play.driver.Wait(4);
      heardAFact = true;
      return;
    }
    if (!photographed) {
      play.driver.Tap(view.object->FindDeep("ButtonPhoto"));
      play.driver.Wait(1.5f);
      photographed = true;
      return;
    }
    drive::ShowTargets(play.driver, {});
    play.Leave();
  }
};

}  // namespace brinko::art
