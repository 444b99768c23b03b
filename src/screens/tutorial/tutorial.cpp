/*
 * Registers a scene builder that lays down the sky backdrop and then puts the tutorial on an
 * overlay canvas.
 */
#include "screens/tutorial/tutorial.h"

#include "screens/tutorial/ui_tutorial.h"
#include "theme/theme.h"

namespace brinko {

void RegisterTutorial() {
  Scenes::Register("Tutorial", [](Scene& scene) {
    theme::AddBackdrop(scene, theme::Backdrop::Sky);
    UITutorial::AddTo(*Canvas::CreateOverlay("CanvasUI").object);
  });
}

}  // namespace brinko
