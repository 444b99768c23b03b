#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// Gives its object's label the best-fit limits of this kind of device, and then removes itself.
class UITextSize final : public Component {
 public:
  struct Limits {
    float largest = 0;
    /// 0 leaves the label's own.
    float smallest = 0;
  };

  UITextSize(Limits phone, Limits tablet) : phone(phone), tablet(tablet) {}

  void Wake() override;

 private:
  Limits phone;
  Limits tablet;
};

}  // namespace brinko
