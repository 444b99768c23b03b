#pragma once

#include <functional>

#include "content/async_object_bundle_loader.h"
#include "experiences/experience_tv.h"

namespace brinko {

/// Downloads the preview of a hub in the menu. It has no sign: after a failure the hub stays bare.
class VisualObjectLoader final : public Component {
 public:
  using SetObject = std::function<void(AsyncObjectBundleLoader& loaded)>;

  void PrepareObject(std::string slug, std::vector<std::string> dependencies, SetObject setObject) {
    Run(RunDownload(std::move(slug), std::move(dependencies), std::move(setObject)));
  }

 private:
  Task RunDownload(std::string slug, std::vector<std::string> dependencies, SetObject setObject) {
    auto& assets = object->GetOrAdd<AsyncObjectBundleLoader>();
    co_await assets.BeginLoadObjectBudleAssets(std::move(slug), std::move(dependencies));
    if (assets.Error()) co_return;
    if (const Ref<ExperienceTV> tv = object->Get<ExperienceTV>()) co_await tv->PlayIntro();
    setObject(assets);
  }
};

}  // namespace brinko
