#pragma once

#include <string>

#include "platform/base/text.h"
#include "platform/physics/handlers.h"
#include "platform/scene/tween.h"

namespace brinko {

/// A sight word in a capsule that fits it, read from the -z side. A tap bounces and speaks it.
class SightWordBubble final : public Component, public PressHandler {
 public:
  static SightWordBubble& AddTo(Object& parent, std::string idWord);
  /// In its own units: longer words are set smaller.
  static Vec2 SizeFor(const Text& word);

  std::string idWord;
  float bubbleAnimScale = 1.7f;

  /// Shows the word in the app's language.
  void UpdateMesh();
  void OnPress() override;

 private:
  Tween bounce;
};

}  // namespace brinko
