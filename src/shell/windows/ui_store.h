#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// The coin store, which is not open yet: it shows the child's coins, and soon says so.
class UIStore final : public Component {
 public:
  /// The template "Prefabs/Challenges/CanvasStoreView".
  static void Build(Object& root);

  void ShowNotAvailableWindowNow();
  void CloseStore() { object->Destroy(); }

  void Start() override;

 private:
  Ref<Object> PopUpWindowNotAvailable;
};

}  // namespace brinko
