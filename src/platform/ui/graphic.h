#pragma once

#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace brinko {

class DrawList;

/// Something that shows in its object's rectangle on a canvas. An object has at most one.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Multiplies `color`; for whoever dims a graphic without losing its colour.
  Color tint = kWhite;
  /// The same, set by the control whose target this is.
  Color controlTint = kWhite;
  /// Whether it stops a touch, which then goes to the nearest handler on or above its object.
  bool takesTouches = true;

  /// Gives the object a rectangle. An override calls this too.
  void Wake() override;

  /// Called only for frames that are drawn. The list has the object's transform and its groups'
  /// alpha; `rect` is the object's own, and `shade` is `color` with its tints.
  virtual void Draw(DrawList& list, const Rect& rect, Color shade) = 0;
  /// The shape alone in one colour, for shadows and outlines.
  virtual void DrawShape(DrawList& list, const Rect& rect, Color shade, float softness);
  /// Pushes the clip of a `Mask` on this object.
  virtual void PushClip(DrawList& list, const Rect& rect);
  /// Whether a point of the object's own space, known to be inside `rect`, is hit.
  virtual bool Covers(const Rect& rect, Vec2 point) const;
};

}  // namespace brinko
