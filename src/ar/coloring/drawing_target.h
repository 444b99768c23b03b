#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"

namespace brinko {

class Camera;
class Renderer;

/// Puts the colours of a printed sheet on a model that stands on it. It sits on the sheet's target
/// object, or below it: once the whole sheet has been in view for more than two seconds, it takes
/// the screen and shows the model painted from it, until the sheet is lost.
class DrawingTarget final : public Component {
 public:
  static constexpr float kWaitBeforeCapture = 2;

  /// The sheet's width (local x) and height (local z) on the target's plane.
  Vec2 size{1, 1};
  /// Only the renderers whose material name holds it take the colours; empty takes them all.
  std::string materialNameFilter;
  /// The model. Set in the scene, it is taken on the first frame; otherwise `SetObject`.
  Ref<Object> baseObj;
  std::vector<Ref<Renderer>> targetRenderers;
  /// Absent is the scene's main camera.
  Ref<Camera> cam;

  /// Where the model's side view is drawn on the sheet: `model` is a rectangle of the model's own
  /// x and y, `sheet` the same drawing on the target's x and z. A point of the model takes the
  /// colour printed where it is drawn, on its front and its back alike.
  struct SideView {
    Rect model{{-0.5f, -0.5f}, {1, 1}};
    Rect sheet{{-0.5f, -0.5f}, {1, 1}};
  } sideView;

  bool objectEnabled = false;
  float ctime = 0;
  bool captured = false;
  /// The sheet's corners in screen pixels: top left, top right, bottom right, bottom left.
  std::array<Vec2, 4> corners{};

  /// Takes the model, picks its renderers and hides it. The pose that its parts have now is the one
  /// whose side view is printed.
  void SetObject(Ref<Object> model);
  /// Gives the parts of `model` whose material name holds `filter` the look that takes the sheet's
  /// colours, with a blank picture for them, so that drawing the model, hidden, aside makes ready
  /// what it draws with once it wears a sheet.
  static void DressAhead(Object& model, std::string_view filter);
  void EnableObject() { objectEnabled = true; }
  void DisableObject() { objectEnabled = false; }

  /// The screen picture that the model wears now; absent before the first capture.
  const Asset<Texture>& Capture() const { return picture; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Camera* Eye() const;
  /// Whether all four corners lie strictly inside the camera's pixels.
  bool SheetInView();
  Task Grab();
  /// From each renderer's own points to the target's plane, where its colours are printed.
  void PlaceOnSheet();
  void LetGo();

  Asset<Texture> picture;
  TaskHandle grabbing;
  /// From each of `targetRenderers` to the model, as it was given.
  std::vector<Mat4> restPoses;
};

/// Tells a sheet whether the tracker sees the target it sits on.
class ARColoringMarkerBehaviour final : public Component {
 public:
  Ref<DrawingTarget> drawingTarget;
  std::function<void(bool detected)> onDetected;

  void Start() override;

 private:
  void Changed(bool found);
};

}  // namespace brinko
