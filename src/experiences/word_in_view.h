#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// On a word's "Text" node: when the target is so close that the word and its initial would pass
/// the top or the sides of the screen, it shrinks them until they fit, and lets them grow back as
/// the target moves away. While shrunk it is drawn over the characters.
class WordInView final : public Component {
 public:
  /// The highest part of the screen, from 0 at the bottom to 1 at the top, that the word may take;
  /// above it lie the screen's buttons.
  static constexpr float kTop = 0.84f;
  /// The margin left at each side.
  static constexpr float kSide = 0.03f;
  static constexpr float kSmallest = 0.3f;

  /// Where the node rests at full size, on its parent.
  void Rest(Vec3 position, float scale);
  float Fit() const { return fit; }

  void LateUpdate() override;

 private:
  void Apply();
  void DrawOnTop();

  Vec3 restPosition{0};
  float restScale = 1;
  float fit = 1;
};

}  // namespace brinko
