#pragma once

#include "platform/scene/component.h"

namespace brinko {

class Label;

/// The parents' gate: a sum that stands before the menu, and before more play time.
class UIWindowsAccess final : public Component {
 public:
  static void Build(Object& root);

  /// Writes the title for what the gate was opened for.
  void SetTextLanguage();

 private:
  Ref<Label> textTitle;
};

}  // namespace brinko
