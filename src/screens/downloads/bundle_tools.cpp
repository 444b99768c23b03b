/*
 * Registers five tool scenes under their names, each a titled page with one component that does
 * its work from Start. Two of them download the whole catalogue, one lists the cache folder, one
 * logs the contents of two bundles, and one shows the list of single downloads. Apart from that
 * list and a progress bar, their results go to the log.
 */
#include "screens/downloads/bundle_tools.h"

#include "content/ab_manager.h"
#include "content/bundle_cache.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "screens/downloads/ab_downloader.h"
#include "shell/scene_flow.h"
#include "shell/widgets/ui_progress_bar_synchronization.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

const auto& CatalogueItems() {
  return ABManager::Instance().Catalogue().Items();
}

// Fetches the catalogue in order and opens the main scene only after the last item. The first
// failure ends the task, and the bar stays where it was.
class ContentDownloader final : public Component {
 public:
  Ref<UIProgressBarSynchronization> progressBar;

  void Start() override { Run(DownloadAll()); }

 private:
  Task DownloadAll() {
    for (int loaded = 0; const auto& [key, item] : CatalogueItems()) {
      if (!co_await BundleCache::Fetch(item)) co_return;
      // The float factor comes first, so the division keeps its fraction: 50 of 200 items give 25.
      progressBar->SetProgress(100.0f * ++loaded / CatalogueItems().size());
    }
    SceneFlow::LoadMainScene();
  }
};

class TestABCache final : public Component {
 public:
  void Start() override {
    std::map<std::string, int> versions;
    std::error_code noFolder;
    // With the error code, a folder that does not exist gives an empty range instead of an
    // exception, and the message then holds the folder's path alone.
    for (const auto& file : std::filesystem::directory_iterator(BundleCache::Folder(), noFolder))
      ++versions[std::filesystem::path(file.path()).replace_extension()];
    std::string message = BundleCache::Folder().string() + " :\n";
    for (const auto& [name, count] : versions)
      message += fmt::format("-{} -> {}\n", name, count);
    LogInfo("{}", message);
  }
};

// Unlike ContentDownloader it ignores the result of a fetch, so one failure does not keep the rest
// from being tried.
class TestAssetBundles final : public Component {
 public:
  void Start() override { Run(FetchAll()); }

 private:
  static Task FetchAll() {
    for (int number = 0; const auto& [key, item] : CatalogueItems()) {
      LogInfo("testing ab {} of {}", ++number, CatalogueItems().size());
      // Asked before the fetch, so the log tells the state in which the item was found.
      LogInfo("{}", BundleCache::IsVersionCached(item) ? "already cached!" : "not cached yet!");
      co_await BundleCache::Fetch(item);
    }
  }
};

// Logs the names of the clips in one bundle and of the sprites in another, to show that lists can
// be read by key.
class Demo final : public Component {
 public:
  void Start() override {
    const ABManager& bundles = ABManager::Instance();
    for (const auto& clip : bundles.GetList<AudioClip>("pk4_llk_dflu/sounds/en"))
      LogInfo("{}", clip->Name());
    for (const auto& sprite : bundles.GetList<Sprite>("sprites/letters/outline/upper"))
      LogInfo("{}", sprite->name);
  }
};

Object& AddToolPage(Scene& scene) {
  AddBackdrop(scene, Backdrop::Paper);
  Object& page = *Canvas::CreateOverlay("CanvasUI").object;
  AddLabel(page, "Title", scene.name, {.y = 1, .w = -16, .h = 24, .dy = -18}, kTitle);
  return page;
}

}  // namespace

void RegisterBundleTools() {
  Scenes::Register("ABDownloader", [](Scene& scene) {
    Object& page = AddToolPage(scene);
    // The container has to be set while the page is built, because Start puts its rows into it.
    page.Add<ABDownloader>().container =
        AddList(page, "List", {.w = -12, .h = -42, .dy = -15}, 4).content;
  });
  Scenes::Register("ContentDownloader", [](Scene& scene) {
    Object& page = AddToolPage(scene);
    AddLabel(page, "Message", Texts::GetTextUI("ui_downloading_content"),
             {.w = -16, .h = 20, .dy = 26});
    auto& bar = UIProgressBarSynchronization::AddTo(page, {.w = 140, .h = 20});
    // The bar only displays progress here; DownloadAll changes the scene itself.
    bar.shouldLoadNextScene = false;
    page.Add<ContentDownloader>().progressBar = bar;
  });
  Scenes::Register("TestABCache", [](Scene& scene) { AddToolPage(scene).Add<TestABCache>(); });
  Scenes::Register("TestAssetBundles",
                   [](Scene& scene) { AddToolPage(scene).Add<TestAssetBundles>(); });
  Scenes::Register("Demo", [](Scene& scene) { AddToolPage(scene).Add<Demo>(); });
}

}  // namespace brinko
