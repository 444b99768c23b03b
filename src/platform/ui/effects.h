#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brinko {

class DrawList;
class Graphic;

/// Draws behind the graphic of its object, and fades with it. Lengths are in canvas units.
class GraphicEffect : public Component {
 public:
  virtual void DrawBehind(Graphic& graphic, DrawList& list, const Rect& rect,
                          float alpha) const = 0;
};

class Shadow final : public GraphicEffect {
 public:
  Color color = kBlack.WithAlpha(0.25f);
  Vec2 offset{0, -1.5f};
  /// Blurs the shadow of a plain or rounded image; that of a picture stays crisp.
  float softness = 0;

  void DrawBehind(Graphic& graphic, DrawList& list, const Rect& rect, float alpha) const override;
};

class Outline final : public GraphicEffect {
 public:
  Color color = kBlack;
  float width = 1;

  void DrawBehind(Graphic& graphic, DrawList& list, const Rect& rect, float alpha) const override;
};

}  // namespace brinko
