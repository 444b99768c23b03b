#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/ref.h"

namespace brinko {

class Animator;
class MeshRenderer;
class Object;
class Speak;

/// What a companion's blink moves, on a rhythm of its own rather than that of its looping idle: as
/// it stands when the companion is made, it is as the pictures kept of its idle show it.
class CompanionBlink {
 public:
  CompanionBlink() = default;
  /// Of the figure that `animator` moves, before it has moved it.
  explicit CompanionBlink(const Animator& animator);

  /// Each mesh that the blink has moved, as the frame's pose places it and as it stands open.
  std::vector<Camera::ShownApart::Moved> Moved() const;

 private:
  struct Place {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool operator==(const Place&) const = default;
  };
  static Place PlaceOf(const Object& node);
  static void Put(Object& node, const Place& place);

  struct Part {
    Ref<Object> node;
    Place open;
    std::vector<Ref<MeshRenderer>> meshes;
  };
  std::vector<Part> parts;
};

/// For the view that shows a companion on its own: keeps the pictures that it draws while its idle
/// loops, and its wave, which come back, and shows the mouth that speaks over them apart from them;
/// and, given its blink, the eyes that blink over them too, once its animator has posed the frame.
void KeepCompanionPictures(Camera& camera, const Animator& animator, const Speak& speak,
                           const CompanionBlink* blink = nullptr);

}  // namespace brinko
