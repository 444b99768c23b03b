#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// The circle beside an option of a list: filled when chosen, and otherwise empty.
class UIOption final : public Component {
 public:
  Ref<Object> circleFilled;
  Ref<Object> circleEmpty;

  void SetSelected() { Show(true); }
  void SetUnselected() { Show(false); }

 private:
  void Show(bool selected) {
    circleFilled->SetActive(selected);
    circleEmpty->SetActive(!selected);
  }
};

}  // namespace brinko
