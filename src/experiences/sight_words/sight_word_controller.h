#pragma once

#include <string>

#include "core/modes.h"
#include "platform/scene/object.h"

namespace brinko {

class SightWordBubble;

/// The anchor of a label that names a part of a scene: a dot, a line and a bubble.
class SightWordController final : public Component {
 public:
  /// From now on a model's node named "SightWord ID" is an anchor. The id may be followed by
  /// "left", "down" and "far".
  static void AttachToModels();

  /// A key of the sight-word texts.
  std::string wordId;
  /// The bubble goes to the left, down, and twice as far.
  bool switchOrientation = false;
  bool switchOrientationY = false;
  bool doubleLineLength = false;

  /// It is built again once sight words are on.
  void RemoveLabel();
  void Update() override;
  void LateUpdate() override;

 private:
  void BuildLabel();

  Ref<Object> label;
  Ref<SightWordBubble> bubble;
  LANGUAGE lastLang = LANGUAGE::ES;
};

}  // namespace brinko
