#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace brinko {

/// Asks for a rating with a row of five faces.
class UIWindowsRate final : public Component {
 public:
  static void Show(Object& parent);

 private:
  void AddFace(Object& row, int value);
  void TouchFace(int value);
  void TouchInContinue();
  void TouchInSkip();

  std::vector<Ref<Object>> checkmarks;
  /// 0 until a face is chosen.
  int rateValue = 0;
};

}  // namespace brinko
