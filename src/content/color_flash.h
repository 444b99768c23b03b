#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace brinko {

class Renderer;

/// Paints the meshes up to two levels below its object for a while. A flash that comes during
/// another takes over from it, so the true colours always come back.
class ColorFlash final : public Component {
 public:
  void Flash(Color color, float seconds);

  void OnDisable() override { Restore(); }

 private:
  struct Painted {
    Ref<Renderer> renderer;
    int material = 0;
    Color trueColor;
  };

  void Paint(Object& part, Color color);
  void Restore();

  std::vector<Painted> painted;
};

}  // namespace brinko
