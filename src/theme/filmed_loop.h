#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "theme/view_3d.h"

namespace brinko {
class Animator;
}  // namespace brinko

namespace brinko::theme {

/// A figure in a 3D view that mostly plays one looping state, such as its idle. The loop is filmed
/// once, at a picture rate that cannot be told from a live one at the view's size, and its pictures
/// are then shown in turn, rather than the figure being painted every frame, which software GL
/// pays for in every pixel of the view. Whatever else the figure does is painted as it happens.
class FilmedLoop final : public Component {
 public:
  Ref<View3D> view;
  Ref<Animator> animator;
  std::string state;
  /// Enough for a slow idle of a figure a few hundred pixels tall, with the blink of an eye.
  float picturesPerSecond = 8;
  /// While it says so, the figure does something that the loop does not show, such as talking.
  std::function<bool()> busy;

  /// Films one play of the state from its start, with every layer of the animator started with
  /// it, unless that was done: ahead, in the frame that builds the scene, with the figure looking
  /// as its first frame will.
  void Film();
  /// In the order of the loop; none before `Film`.
  const std::vector<Asset<Texture>>& Pictures() const { return pictures; }

  void LateUpdate() override;

 private:
  std::vector<Asset<Texture>> pictures;
};

}  // namespace brinko::theme
