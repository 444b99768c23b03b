#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brinko {

class UIMenuWindows;
struct Children;

/// Asks before one child's profile is deleted.
class RemoveProfileWindow final : public Component {
 public:
  static void Show(UIMenuWindows& menu, const Children& child);

 private:
  Task Confirm();

  Ref<UIMenuWindows> menu;
  std::string idToDeleted;
};

}  // namespace brinko
