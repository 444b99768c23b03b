#pragma once

#include "platform/scene/component.h"
#include "theme/palette.h"

namespace brinko {

/// Gives a themed button an enabled and a disabled look. The button still takes taps while it is
/// disabled: whoever handles them asks `IsEnable`.
class UIButton final : public Component {
 public:
  Color colorEnabled = theme::kGreen;
  Color colorDisabled = theme::kMist;

  bool IsEnable() const { return isEnable; }
  void SetEnable(bool enable);
  void SetDisabled() { SetEnable(false); }

 private:
  bool isEnable = true;
};

}  // namespace brinko
