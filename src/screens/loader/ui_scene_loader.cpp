#include "screens/loader/ui_scene_loader.h"

#include "challenges/framework/activities.h"
#include "challenges/framework/companion/companion_model.h"
#include "content/ab_manager.h"
#include "core/brinko_info.h"
#include "experiences/content_ahead.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/model/model.h"
#include "platform/render/ahead.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "shell/scene_flow.h"
#include "shell/widgets/ui_progress_bar_synchronization.h"
#include "shell/windows/window_frame.h"

namespace brinko {

void UISceneLoader::Wake() {
  Ahead::LetGo();
}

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
  // Kept bundles keep what was made of their models; what a scene in between took is made again.
  PrepareBoards();
  // What the markers that its camera may meet bring, where it asked for that.
  co_await ContentAhead::MakeReady();

  const float minimumTime = scene == "Main" ? 1.5f : 1.0f;
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scene);
  while (!load->isDone) {
    load->allowActivation = Time::SinceSceneLoad() > minimumTime;
    // The scene is built at the end of this frame, and its boards ask for their models at once.
    if (load->allowActivation) Model::FinishAhead();
    co_await NextFrame();
  }
}

void UISceneLoader::PrepareBoards() {
  const SceneFlow& flow = SceneFlow::Instance();
  // A story plays as "Story", and its entry is that of the story chosen.
  const Activity* activity = Activities::Find(
      flow.challengePlayed == "Story" ? ABManager::Instance().idStory : flow.challengePlayed);
  std::vector<AssetEntry> models;
  // The main scene's models and pictures are made as they are shown, which keeps its memory as it
  // was.
  if (activity && flow.BundleList() == flow.challengePlayed) {
    // An activity's bundles hold the models that its boards show, so they are decoded while this
    // screen is up, after the companion, which some show at once; what is not a model is left out.
    // The frame that builds its scene makes ready what the first board shows of the rest.
    models = Resources::Find(kCompanionModel);
    for (const Asset<Bundle>& bundle : ABManager::Instance().Bundles())
      std::ranges::copy(bundle->Entries(), std::back_inserter(models));
    Ahead::ForBoards();
  }
  Model::DecodeAhead(std::move(models));
}

Task UISceneLoader::LoadNewAssetBundles() {
  ABManager& bundles = ABManager::Instance();
  bundles.downloadDamaged.Connect(*this, [this] { ReportDamage(); });
  bundles.LoadBundle(SceneFlow::Instance().BundleList());
  while (!bundles.IsDone()) {
    co_await EndOfFrame();
    progressBar->SetProgress(bundles.GetDownloadProgress());
  }
  progressBar->SetProgress(100);
}

void UISceneLoader::ReportDamage() {
  using namespace UIViewsController;
  constexpr SharedWindow kWindow = SharedWindow::AssetBundleProblem;
  Hide(kWindow);
  WindowFrame frame = WindowFrame::Open(kWindow);
  frame.AddTitle("ui_bundle_damaged_title");
  frame.AddPicture("UI/Windows/offline");
  frame.AddText("ui_bundle_damaged_text", 4);
  frame.AddButton("ButtonRetry", "ui_bundle_damaged_retry", [] {
    Hide(kWindow);
    // What came damaged was not kept, so it is fetched anew.
    ABManager::Instance().LoadBundle(SceneFlow::Instance().BundleList());
  });
  frame.AddLink("ButtonBack", "ui_window_back", [] {
    Hide(kWindow);
    SceneFlow::LoadMainScene();
  });
}

}  // namespace brinko
