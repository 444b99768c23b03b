#include "shell/companion_view.h"

#include <algorithm>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "shell/speak.h"

namespace brinko {

CompanionBlink::CompanionBlink(const Animator& animator) {
  for (const Asset<AnimationClip>& clip : animator.Clips()) {
    if (!clip || clip->name != "blink") continue;
    for (const AnimationTrack& track : clip->tracks) {
      const Ref<Object> node =
          track.path.empty() ? animator.object : animator.object->Find(track.path);
      if (!node || std::ranges::any_of(parts, [&](const Part& part) { return part.node == node; }))
        continue;
      parts.push_back({node, PlaceOf(*node), node->GetAllInChildren<MeshRenderer>(Search::All)});
    }
  }
}

CompanionBlink::Place CompanionBlink::PlaceOf(const Object& node) {
  return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

void CompanionBlink::Put(Object& node, const Place& place) {
  node.SetLocalPosition(place.position);
  node.PutBackLocalRotation(place.rotation);
  node.SetLocalScale(place.scale);
}

std::vector<Camera::ShownApart::Moved> CompanionBlink::Moved() const {
  std::vector<Camera::ShownApart::Moved> moved;
  for (const Part& part : parts) {
    if (!part.node) continue;
    const Place now = PlaceOf(*part.node);
    if (now == part.open) continue;
    std::vector<const MeshRenderer*> shown;
    for (const Ref<MeshRenderer>& renderer : part.meshes) {
      if (renderer && renderer->mesh) shown.push_back(renderer.Get());
    }
    const size_t first = moved.size();
    for (const MeshRenderer* renderer : shown)
      moved.push_back({renderer->mesh.Get(), renderer->object->WorldMatrix()});
    // Placed open as the frames of its idle place it, to the bit: through the same matrices.
    Put(*part.node, part.open);
    for (size_t index = 0; index < shown.size(); ++index)
      moved[first + index].kept = shown[index]->object->WorldMatrix();
    Put(*part.node, now);
  }
  return moved;
}

void KeepCompanionPictures(Camera& camera, const Animator& animator, const Speak& speak,
                           const CompanionBlink* blink) {
  // The mouth that speaks does not come back, nor does one that closes after the last word: those
  // frames are shown over the pictures kept of the rest, as the words are.
  camera.keepsPictures =
      (animator.IsInState("companion_idle") || animator.IsInState("companion_hello")) &&
      !speak.IsSpeaking() && speak.MouthWeight() == speak.RestingWeight();
  // The rest of it is as in the pictures kept with the mouth still, and the eyes open.
  const MeshRenderer* mouth = speak.rendererCompanion.Get();
  camera.shownApart.reset();
  Camera::ShownApart apart;
  if (mouth && mouth->mesh &&
      (speak.IsSpeaking() || mouth->blendShapeWeight != speak.RestingWeight()))
    apart = {mouth->mesh.Get(), speak.RestingWeight()};
  if (blink) apart.moved = blink->Moved();
  if (apart.mesh || !apart.moved.empty()) camera.shownApart = std::move(apart);
}

}  // namespace brinko
