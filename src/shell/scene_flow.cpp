/*
 * Notes the requested scene and bundle mode in the shared service, then starts "Loader" to carry
 * the change out.
 */
#include "shell/scene_flow.h"

#include "platform/scene/scenes.h"

namespace brinko {

void SceneFlow::Load(std::string scene, AssetBundleMode mode) {
  Instance().assetBundleMode = mode;
  Instance().newScene = std::move(scene);
  Scenes::Load("Loader");
}

// "Main" and "Login" name their own lists; other scenes use the activity's slug, which may be
// empty.
std::string SceneFlow::BundleList() const {
  return newScene == "Main" || newScene == "Login" ? newScene : challengePlayed;
}

}  // namespace brinko
