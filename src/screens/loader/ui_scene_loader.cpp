#include "screens/loader/ui_scene_loader.h"

#include "content/ab_manager.h"
#include "core/brinko_info.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "shell/scene_flow.h"
#include "shell/widgets/ui_progress_bar_synchronization.h"

namespace brinko {

void UISceneLoader::Start() {
  BrinkoInfo::Instance().trackerHasInitialized = false;
  const std::string& scene = SceneFlow::Instance().newScene;
  if (Scenes::Exists(scene)) {
    Run(LoadNewScene(scene));
    return;
  }
  LogError("there is no scene \"{}\" to load", scene);
  if (scene != "Main") SceneFlow::LoadMainScene();
}

Task UISceneLoader::LoadNewScene(std::string scene) {
  const SceneFlow& flow = SceneFlow::Instance();
  LogInfo("<challenge><load> LoadNewScene() {} for {}", scene, flow.challengePlayed);
  progressBar->object->SetActive(flow.assetBundleMode == AssetBundleMode::New);
  if (flow.assetBundleMode == AssetBundleMode::None) ABManager::Instance().LoadBundle("");
  if (flow.assetBundleMode == AssetBundleMode::New) co_await LoadNewAssetBundles();

  const float minimumTime = scene == "Main" ? 1.5f : 1.0f;
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scene);
  while (!load->isDone) {
    load->allowActivation = Time::SinceSceneLoad() > minimumTime;
    co_await NextFrame();
  }
}

Task UISceneLoader::LoadNewAssetBundles() {
  ABManager& bundles = ABManager::Instance();
  bundles.LoadBundle(SceneFlow::Instance().BundleList());
  while (!bundles.IsDone()) {
    co_await EndOfFrame();
    progressBar->SetProgress(bundles.GetDownloadProgress());
  }
  progressBar->SetProgress(100);
}

}  // namespace brinko
