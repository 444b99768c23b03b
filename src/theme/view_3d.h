#pragma once

#include <optional>
#include <string>

#include "platform/base/asset.h"
#include "theme/place.h"

namespace brinko {
class Camera;
class Texture;
}  // namespace brinko

namespace brinko::theme {

/// Shows 3D objects in its object's image. They stand on a stage of their own, far from the scene
/// and from other stages, which is active while the view is and is destroyed with it.
class View3D final : public Component {
 public:
  /// The parent for what is shown. The camera looks at its origin from the -z side.
  Object& Stage();
  Camera& GetCamera();
  /// Empties the stage: what stood on it is hidden at once, so that what comes in its place in
  /// the same frame is framed alone, and destroyed as the frame ends.
  void ClearStage();
  /// Moves the camera so that what is on the stage now takes up that share of the view.
  void FrameStage(float share = 0.8f);
  /// Moves the camera as near as it may be while no point of the thing that stands on the stage
  /// now leaves that share of the view: a deep thing is not framed by the front of its box, and
  /// its shadow on the ground is left out. For a game that shows one thing to the child.
  void FrameThing(float share = 0.8f);
  /// Moves the camera so that a box of the stage's space takes up that share of the view, whatever
  /// stands in it: views of sets of different sizes then show their objects at one size.
  void FrameBounds(const Bounds& bounds, float share = 0.8f);
  /// Paints what the stage shows now into a picture of its own, at the view's size: the picture
  /// that the view would show of it in this frame, kept for `ShowStill`.
  Asset<Texture> Film();
  /// Shows a picture that `Film` made in place of the stage, which is then not painted, until
  /// `ShowStage`.
  void ShowStill(Asset<Texture> picture);
  void ShowStage();
  /// Lets a touch on the view reach what stands on the stage: the nearest collider under the
  /// finger, seen through the view's camera and passing through `kIgnoreRaycastLayer`, hears the
  /// press, the click and the release as a `PressHandler`, as one before a camera on the screen.
  void PassPresses();
  /// Gives its picture now to the next view of its size in this scene, as it does when it goes:
  /// for a view that will draw no more before it goes, as one drawn aside behind the loader, so
  /// that a view made in the next frame paints into it.
  void LetGoOfPicture();
  /// What a touch at that screen pixel presses on the stage; absent off the view or on nothing.
  Ref<Object> PressTargetAt(Vec2 screenPoint);

  /// While a window's panel hides the view (`Ui::IsHidden`), its camera paints nothing: the stage
  /// goes on moving unseen, and is painted again as it then stands once the view shows.
  bool restsWhileHidden = false;
  /// Its camera paints as though the view were shown where nothing shows it, as for a view that
  /// paints pictures ahead of one that will show them.
  bool drawsUnseen = false;

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void MakeStage();
  void FitTarget();

  struct Set {
    Ref<Object> root;
    Ref<Object> stage;
    Ref<Camera> camera;
  };
  Uncopied<Set> set;
  Asset<Texture> still;
};

View3D& AddView3D(Object& parent, std::string name, const Place& place = {});

/// The box around all that the active renderers on and below an object draw; empty when none do.
std::optional<Bounds> DrawnBounds(Object& object);

}  // namespace brinko::theme
