#pragma once

#include <string>

#include "platform/scene/object.h"

namespace brinko {
class Rigidbody;
class Text3D;
}  // namespace brinko

namespace brinko::kit {

class ClawMachine;

/// A figure of the claw machine: it falls into the pit and, while the claw is free, hops now and
/// then, unless the claw's plumb line is on it, which lights its word.
class ClawPrize final : public Component {
 public:
  std::string id;
  std::string group;
  Ref<ClawMachine> machine;
  Ref<Rigidbody> body;
  /// The faces that show the word; the first one lights up.
  std::vector<Ref<Text3D>> faces;
  /// Where a figure goes back to when the claw lets it go.
  Ref<Object> container;

  void Highlight();
  bool IsHighlighted() const;
  /// The claw holds it: it follows its parent and nothing pushes it.
  void DisablePhysics();
  /// Under its container again where it is, and falling.
  void BackToParent();
  /// Straight up.
  void AddForce(float impulse);

  void Start() override;

 private:
  Task Live();
  /// A figure left standing on another slides off it towards the middle of the pit.
  void SlideOffAnother();
  /// Whether fewer figures lie on the pit's floor than it holds side by side.
  bool FloorHasRoom() const;

  float highlightUntil = 0;
  float jumpDelay = 0;
  float perchedSince = -1;
};

}  // namespace brinko::kit
