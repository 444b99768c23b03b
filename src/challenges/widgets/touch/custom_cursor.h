#pragma once

#include "platform/input/input.h"
#include "platform/input/system_cursor.h"
#include "platform/scene/object.h"

namespace brinko {

/// Keeps its element under the pointer, and can hide the system's own cursor while it is live.
class CustomCursor final : public Component {
 public:
  bool hideCursor = false;

  void ShowCursor() { hideCursor = false; }
  void HideCursor() { hideCursor = true; }

  void Update() override {
    SystemCursor::visible = !hideCursor;
    object->SetPosition(Vec3(Input::PointerPosition(), 0));
  }
  void OnDisable() override { SystemCursor::visible = true; }
};

}  // namespace brinko
