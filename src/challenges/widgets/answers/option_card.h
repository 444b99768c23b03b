#pragma once

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {

/// A coloured option with a text.
class OptionCard final : public Component {
 public:
  Ref<Label> tex;

  void SetColor(Color color) { object->Get<Image>()->color = color; }
  void SetText(Text text) { tex->text = std::move(text); }
};

/// Marks an object as a right or a wrong answer.
class Option final : public Component {
 public:
  bool correct = false;
};

}  // namespace brinko
