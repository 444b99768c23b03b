#pragma once

#include "platform/scene/component.h"

namespace brinko {

class UIProgressBarSynchronization;

/// Carries out the request in `SceneFlow`: the bundles first, and then the scene.
class UISceneLoader final : public Component {
 public:
  Ref<UIProgressBarSynchronization> progressBar;

  /// The loader's own scene is no activity's, though the scene before it may have been: it is not
  /// made ready as a board, in the frame that builds it.
  void Wake() override;
  void Start() override;

 private:
  Task LoadNewScene(std::string scene);
  Task LoadNewAssetBundles();
  /// Starts decoding what the boards of the activity will show, and lets go of what the last one
  /// left.
  static void PrepareBoards();
  /// Offers to download the activity again, or to go back.
  void ReportDamage();
};

}  // namespace brinko
