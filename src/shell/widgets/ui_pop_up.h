#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// Makes its object spring into view, with the sound of the object's audio source if it has one.
class UIPopUp final : public Component {
 public:
  void LauchPopUp();
};

}  // namespace brinko
