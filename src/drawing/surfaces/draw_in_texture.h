#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// What the components of a `DrawInTexture`'s callback object may hear. Each has a default that
/// does nothing, so a receiver without one of them is silent.
class DrawInTextureListener {
 public:
  /// A press begins.
  virtual void DrawOnPointerDown() {}
  /// The brush is painting over pixels that are not yet in the draw colour.
  virtual void DrawOnPointerDraw() {}
  /// The press ends, with the whole percentage of the picture that has the draw colour.
  virtual void DrawOnPointerUp(float filledPercent) = 0;

 protected:
  ~DrawInTextureListener() = default;
};

enum class BrushType { Squared = 0, Rounded = 1 };

/// Lets the finger paint one colour into a copy of the picture that its image shows: a transparent
/// colour scratches a cover off whatever lies behind it. One texture pixel is one layout unit.
class DrawInTexture final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Pixel drawColor{0, 0, 0, 0};
  /// In texture pixels.
  int brushSize = 10;
  BrushType brushType = BrushType::Squared;
  Texture::Filter filterMode = Texture::Filter::Nearest;
  /// Its components that are listeners hear the press; none hears nothing.
  Ref<Object> callbackGameObject;
  /// Of the picture's size, or none: the brush paints only where it is not transparent, and the
  /// share filled is of those pixels alone.
  Asset<Texture> paintMask;

  /// The picture as it was given, and the copy that is painted and shown.
  Asset<Texture> srcT2D;
  Asset<Texture> t2D;
  int width = 0;
  int height = 0;
  /// The finger left the picture during this press, which paints no more until it is lifted.
  bool outBounds = false;

  void Wake() override;
  /// Paints from now on over a copy of this picture, within the mask when there is one. A surface
  /// that wakes without a picture paints nothing until it is given one here.
  void Use(Asset<Texture> picture, Asset<Texture> mask = {});
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// A whole number from 0 to 100.
  float GetFillingPercent() const;
  /// Puts the picture back as it was given.
  void Restore();
  /// One physics step of painting at a pointer in screen pixels; the widget runs it itself.
  void PaintAt(Vec2 pixel);
  bool IsPressed() const { return pressed; }

 private:
  Task Paint();
  template <class Call>
  void Tell(Call call);

  bool pressed = false;
  bool Paintable(int x, int y) const;

  std::vector<Pixel> colorArrayBlock;
  long paintableCount = 0;
  TaskHandle painting;
};

}  // namespace brinko
