#include "shell/companion_view.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "shell/speak.h"

namespace brinko {

void KeepCompanionPictures(Camera& camera, const Animator& animator, const Speak& speak) {
  // The mouth that speaks does not come back.
  camera.keepsPictures =
      (animator.IsInState("companion_idle") || animator.IsInState("companion_hello")) &&
      !speak.IsSpeaking();
  // The rest of it is as in the pictures kept with the mouth still.
  const MeshRenderer* mouth = speak.rendererCompanion.Get();
  camera.shownApart.reset();
  if (mouth && mouth->mesh &&
      (speak.IsSpeaking() || mouth->blendShapeWeight != speak.RestingWeight()))
    camera.shownApart = Camera::ShownApart{mouth->mesh.Get(), speak.RestingWeight()};
}

}  // namespace brinko
