#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace brinko {

/// A printed picture that the tracker knows. While it is found, its object lies on the print: the
/// origin at the centre, +x to the picture's right, +z to its top and +y out of the paper. The
/// picture is one local unit wide, so the object's scale is its width in the world.
class ImageTarget final : public Component {
 public:
  /// The name of a target's object until somebody renames it.
  static constexpr std::string_view kNewObjectName = "New Game Object";

  ImageTarget(std::string name, float height) : name(std::move(name)), height(height) {}

  const std::string& Name() const { return name; }
  /// Along x and z, in local units.
  Vec2 Size() const { return {1, height}; }
  bool IsFound() const { return found; }

  /// Hears true once for each sighting and false at its end, for as long as `owner` lives. It hears
  /// true at once when the target is in sight already.
  void Listen(Referable& owner, const std::function<void(bool found)>& listener);
  /// Tells the listeners, if that is a change. The tracker calls it, after placing the object.
  void Report(bool nowFound);

 private:
  std::string name;
  float height;
  bool found = false;
  Signal<bool> changed;
};

}  // namespace brinko
