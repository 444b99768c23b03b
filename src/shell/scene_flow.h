#pragma once

#include <string>

#include "platform/scene/world.h"

namespace brinko {

/// What the loader does with the bundles on the way to a scene.
enum class AssetBundleMode {
  /// Releases those that are loaded.
  None,
  Keep,
  /// Releases them and loads the list of the target.
  New,
};

/// Nearly every change of scene is asked for here, and carried out by the scene "Loader".
class SceneFlow final : public Service {
 public:
  static SceneFlow& Instance() { return World::Get<SceneFlow>(); }

  std::string newScene;
  AssetBundleMode assetBundleMode = AssetBundleMode::None;

  /// The slug of the activity being played, "Story" for a story, or empty.
  std::string challengePlayed;
  /// From the opening of an activity to the next start of the main scene.
  bool challengeInitiated = false;
  /// From the results screen to the closing of the activity.
  bool challengeFinished = false;

  static void Load(std::string scene, AssetBundleMode mode);
  /// With the mode of the last request.
  static void Load(std::string scene) { Load(std::move(scene), Instance().assetBundleMode); }

  static void LoadMainScene() { Load("Main", AssetBundleMode::New); }
  static void LoadContentDownloaderScene() { LoadMainScene(); }
  static void LoadSynchronizationScene() { Load("Synchronization", AssetBundleMode::None); }
  static void LoadTutorialScene() { Load("Tutorial", AssetBundleMode::None); }
  static void LoadLoginSingUpScene() { Load("Login", AssetBundleMode::New); }

  /// The name of the bundle list that `newScene` needs.
  std::string BundleList() const;
};

}  // namespace brinko
