#pragma once

#include "platform/base/text.h"
#include "platform/scene/component.h"
#include "platform/ui/canvas_group.h"

namespace brinko {
class Animator;
class AudioSource;
class Image;
}  // namespace brinko

namespace brinko::art {

/// What the brand's two camera views share: the camera and its lights, the sign that asks for what
/// to scan, and the photo. A view is hidden, with the camera off, until its caller runs `EnableAR`
/// and `DisplayARView`, and stays until `HideARView`.
class MorviARView : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<AudioSource> audioTakePhoto;
  Ref<AudioSource> audioDidYouKnow;
  Ref<Object> lightsCamera;
  /// Shown while nothing is tracked.
  Ref<Object> reminderTarget;
  Ref<Animator> animMaskTarget;
  /// Photos saved to the album.
  int picturesTaken = 0;

  void EnableAR();
  void BeginMoveTarget();
  virtual void DisplayARView() = 0;
  virtual void HideARView();
  void StopCameraMainTracking();
  void TouchTakeScreeshot();
  bool IsShown() const { return canvasGroup->alpha > 0; }

 private:
  Task TakePictureCR();
  Task SwitchCameraOff();
};

/// The parts of a view that a scene builds: the sign with its picture and its line, and the photo
/// button.
struct ARViewParts {
  Object& root;
  Image& picture;
};
ARViewParts AddARView(Object& parent, MorviARView& view, Text line);

}  // namespace brinko::art
