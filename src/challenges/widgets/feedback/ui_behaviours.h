#pragma once

#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace brinko {

/// Fades its image or label to full opacity, and then removes itself.
class FadeInOnStart final : public Component {
 public:
  float time = 1;

  void LateUpdate() override;

 private:
  float elapsed = 0;
};

/// Cycles its label through one, two and three dots.
class EllipsisAnimation final : public Component {
 public:
  float changeTime = 1;

  void OnEnable() override;

 private:
  int dots = 1;
};

/// Lets touches pass through the clear parts of its image.
class AlphaButton final : public Component {
 public:
  float alphaThreshold = 0.1f;

  void Start() override;
};

class AutoHide final : public Component {
 public:
  void Start() override { object->SetActive(false); }
};

/// A line of debugging text, shown in the scene's label named "Text".
class TextCanvas final : public Component {
 public:
  static void SetText(Text value) { text->text = std::move(value); }

  void Start() override;

 private:
  static inline Ref<Label> text;
};

}  // namespace brinko
