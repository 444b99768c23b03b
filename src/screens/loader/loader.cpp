/*
 * Builds the two scenes that are shown while the app waits. Both begin with AddLoadingScreen, for
 * the camera and the picture page, and then add a progress bar and the component that drives it.
 */
#include "screens/loader/loader.h"

#include "screens/loader/ui_images_loading.h"
#include "screens/loader/ui_scene_loader.h"
#include "screens/loader/ui_scene_synchronization.h"
#include "shell/widgets/ui_progress_bar_synchronization.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr theme::Place kBarPlace{.y = 0.2f, .w = 140, .h = 20};

Object& AddLoadingScreen(Scene& scene) {
  Object& camera = scene.AddRoot("Main Camera");
  camera.tag = Camera::kMainTag;
  camera.Add<Camera>();
  Object& page = *Canvas::CreateOverlay("CanvasUI").object;
  UIImagesLoading::AddTo(page);
  return page;
}

void BuildLoader(Scene& scene) {
  Object& page = AddLoadingScreen(scene);
  auto& bar = UIProgressBarSynchronization::AddTo(page, kBarPlace);
  // UISceneLoader fills the bar and then loads the requested scene itself, so the bar must not
  // leave on its own. In the synchronisation scene the bar does the leaving, and this is not set.
  bar.shouldLoadNextScene = false;
  page.Add<UISceneLoader>().progressBar = bar;
}

void BuildSynchronization(Scene& scene) {
  Object& page = AddLoadingScreen(scene);
  auto& synchronization = page.Add<UISceneSynchronization>();
  synchronization.barProgress = UIProgressBarSynchronization::AddTo(page, kBarPlace);
  // Placed from the same height as the bar, 30 below it, so the two move together.
  synchronization.message = theme::AddLabel(
      page, "Message", "", {.y = kBarPlace.y, .w = -20, .h = 28, .dy = -30}, {.size = 9});
}

}  // namespace

void RegisterLoader() {
  Scenes::Register("Loader", BuildLoader);
  Scenes::Register("Synchronization", BuildSynchronization);
}

}  // namespace brinko
