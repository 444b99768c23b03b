#pragma once

#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"

namespace brinko {

/// Turns touches into pointer events.
class PointerRouter final : public Service {
 public:
  PointerRouter();

  void DeliverInput() override;
  bool IsOverUi(int finger) const;

  Ref<Selectable> selected;

 private:
  struct Contact {
    PointerEvent event;
    /// The object under the touch and all above it.
    std::vector<Ref<Object>> hovered;
    bool lifted = false;
  };

  void Follow(const Touch& touch);
  void Press(PointerEvent& event);
  static void Drag(PointerEvent& event);
  static void Release(const PointerEvent& event, bool cancelled);
  static void Hover(Contact& contact, Ref<Object> over);
  static void TurnWheel();

  std::map<int, Contact> contacts;
};

}  // namespace brinko
