#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// On a button whose child 0 is its picture: switches all sight words, and stores the choice.
class SightWordSwitcher final : public Component {
 public:
  void SightWordSwitcherController();
  void Start() override;

 private:
  void EnableSightWords(bool on);
};

}  // namespace brinko
