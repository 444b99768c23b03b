#pragma once

#include <string>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"

namespace brinko {

class Image;
class Label;
class Sprite;
namespace theme {
class ProgressBar;
}

/// A row with a bar that fills up to a percentage. Its object is named for what it measures.
class UIProgressChild final : public Component {
 public:
  static UIProgressChild& AddTo(Object& list, std::string key, Text name, Asset<Sprite> icon,
                                Color color);

  Ref<Image> imgIntelligence;

  /// Fills from empty to that percentage, kept within 0 to 100.
  void ResetProgressBar(float target);
  void SetColor(Color color);

  void Update() override;

 private:
  Ref<theme::ProgressBar> barProgress;
  Ref<Label> textProgress;
  float currentAmount = 0;
  float targetAmount = 0;
};

}  // namespace brinko
