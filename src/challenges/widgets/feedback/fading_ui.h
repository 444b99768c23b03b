#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Fades its object's canvas group, or its image. Touches switch as a fade begins.
class FadingUI final : public Component {
 public:
  explicit FadingUI(float milliseconds = 300, float initAlpha = 1)
      : milliseconds(milliseconds), initAlpha(initAlpha) {}

  float milliseconds;
  /// Applied on waking: to the group, or else to the image.
  float initAlpha;

  /// These need a canvas group, and replace the group's running fade.
  void FadeInGroup() { FadeGroup(true); }
  void FadeOutGroup() { FadeGroup(false); }
  /// These need an image, and replace the image's running fade.
  void FadeIn() { FadeImage(true); }
  void FadeOut() { FadeImage(false); }
  void FadeTo(float alpha);
  /// The group and the image, whichever there are.
  void Fade(bool show);
  /// At once. `AlphaOne` does not make the group take touches again.
  void AlphaOne() { SetAlpha(1); }
  void AlphaZero();

  void Wake() override;

 private:
  void FadeGroup(bool show);
  void FadeImage(bool show);
  void SetAlpha(float alpha);
  void SetGroupTouchable(bool touchable);

  TaskHandle groupFading;
  TaskHandle imageFading;
};

/// Gives the object a canvas group, and a `FadingUI` for it.
FadingUI& MakeFading(Object& object, bool shown, float milliseconds = 300);

}  // namespace brinko
