#pragma once

#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace brinko {

/// Gives the rounded images of a screen one border width and one corner radius.
class ProceduralImageGroup final : public Component {
 public:
  std::vector<Ref<Image>> images;

  /// Filled images stay filled, square corners square, and pills and discs round. A rule with no
  /// width or height becomes as thick as the border.
  void Set(float borderWidth, float radius) const;
  void Set(float canvasWidth) const { Set(canvasWidth / 120, canvasWidth / 60); }
  /// The first call drops the images that the scene gave.
  void AddImage(Ref<Image> image);

 private:
  std::vector<Ref<Image>> added;
};

}  // namespace brinko
