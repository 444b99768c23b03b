#pragma once

#include <string>

#include "platform/render/drawable.h"
#include "platform/scene/object.h"

namespace brinko {

class Camera;

enum class CanvasMode {
  /// Over everything the cameras draw. World positions on it are screen pixels.
  Overlay,
  /// Fills its camera's view at `planeDistance`, so 3D objects can stand among its elements.
  Camera,
  /// Lies in the world wherever its object is put, at whatever size.
  World,
};

/// Draws the graphics on and below its object, in tree order, and lets them take touches. While it
/// is disabled they do neither, though their scripts go on. A canvas below another one is nested:
/// it follows the mode and camera of the root.
class Canvas final : public Drawable {
 public:
  /// A new root object with an overlay canvas that already has its size.
  static Canvas& CreateOverlay(std::string name, int sortingOrder = 0);
  static Canvas& CreateForCamera(std::string name, Ref<Camera> camera, float planeDistance);
  /// Gives the object a nested canvas that is sorted on its own.
  static Canvas& AddSorted(Object& object, int sortingOrder);

  CanvasMode mode = CanvasMode::Overlay;
  /// Absent means the main camera on a world canvas, and an overlay on a camera canvas.
  Ref<Camera> camera;
  float planeDistance = 10;
  /// How many canvas units the width is; 0 takes the screen's own.
  float widthInUnits = 0;

  /// Higher draws later and is touched first. Ties go by tree order.
  int sortingOrder = 0;
  /// Makes a nested canvas use its `sortingOrder`, which also frees it from the masks above.
  bool overrideSorting = false;
  /// When false, touches pass through everything below this object.
  bool takesTouches = true;

  /// The topmost canvas on or above the object.
  static Ref<Canvas> RootOf(const Object& object);
  bool IsRoot() const { return RootOf(*object).Get() == this; }

  // These four are for a root canvas.

  bool IsOverlay() const;
  /// The camera through which it is seen and touched; absent for an overlay.
  Ref<Camera> ViewCamera() const;
  float PixelsPerUnit() const;
  /// Sizes and places it now, as happens by itself in every frame.
  void Fit();

  void Wake() override;
  void Start() override { Fit(); }
  void Draw(RenderQueue& queue) override;
  void DrawOverlay(RenderQueue& queue) override;

 private:
  Vec2 ViewSize() const;
};

}  // namespace brinko
