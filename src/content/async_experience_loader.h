#pragma once

#include "content/object_loader.h"
#include "platform/scene/world.h"

namespace brinko {

class AudioClip;

/// What the shelf and the letters ask of the experiences that are loaded next.
struct ExperienceWishes final : Service {
  static ExperienceWishes& Instance() { return World::Get<ExperienceWishes>(); }

  /// Either of these asks for the realistic model.
  bool needScanPet = false;
  bool need3DPet = false;
  /// The word whose name is spoken in place of the experience's own. It serves one load.
  std::string wordIdSpecialNameAudio;
};

/// Loads a word's 3D object, its spoken name and its environment for the camera view.
class AsyncExperienceLoader final : public ObjectLoader {
 public:
  Asset<AudioClip> clip;
  Asset<ObjectTemplate> environment;

  /// An empty `slugEnv` means the word's own, and "none" no environment. Wait for it, then ask
  /// `Error`.
  TaskHandle BeginLoadExperienceAssets(const std::string& slug, const std::string& slugEnv,
                                       std::vector<std::string> dependencies);

  static std::string NameWithoutAR(std::string_view slug);

  /// Fetches one bundle and hands over each T named `id`; or, without a bundle, an absent one.
  template <class T>
  Task LoadAssetAsync(std::string bundleKey, std::string id,
                      std::function<void(Asset<T>)> callback) {
    const Asset<Bundle> bundle = co_await FetchOne(std::move(bundleKey));
    if (!bundle) co_return callback(nullptr);
    for (const AssetEntry& entry : bundle->Entries()) {
      if (entry.Name() != id) continue;
      if (Asset<T> asset = entry.Load<T>()) callback(asset);
    }
  }

 private:
  Task LoadExperienceAssets(std::string slug, std::string slugEnv,
                            std::vector<std::string> dependencies);
  Async<Asset<Bundle>> FetchOne(std::string bundleKey);
};

}  // namespace brinko
