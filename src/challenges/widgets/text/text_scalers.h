#pragma once

#include "platform/base/text.h"
#include "platform/scene/object.h"

namespace brinko {

/// Sizes its label's font by the height of its box, whenever that changes.
class TextScaler final : public Component {
 public:
  float padding = 1;
  float scale = 1;
  float maxFontSize = 300;
  float minFontSize = 2;

  void FixSize();
  void LateUpdate() override;

 private:
  Uncopied<std::optional<Vec2>> fittedBox;
};

/// Sizes and places its label by the density of the screen, once.
class BrinkoDpiText final : public Component {
 public:
  explicit BrinkoDpiText(int sizeText) : sizeText(sizeText) {}

  int sizeText;

  static float Multiplier(float dpi);
  void SetChangeDpi();
  void Wake() override { SetChangeDpi(); }
};

/// Shows a word in its 3D text by language, smaller when the text that it starts with is long.
class TextMeshBestFit final : public Component {
 public:
  /// Stays as it is in a language that has no word here.
  Text word;
  Text wordEs;
  Text wordEn;

  void Start() override;
  void Update() override;
};

}  // namespace brinko
