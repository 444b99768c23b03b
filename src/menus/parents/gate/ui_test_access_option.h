#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace brinko {

class Image;
class Label;
class UITestAccessMatrix;

/// One number of the gate. A wrong one answers at a touch; the right one has to be held.
class UITestAccessOption final : public Component {
 public:
  static constexpr float kHoldSeconds = 1.5f;

  static UITestAccessOption& AddTo(UITestAccessMatrix& matrix);

  void Show(int number, bool correct);
  void OptionDown();
  void OptionUp();

 private:
  Task Hold();
  void Answer();
  void Paint(Color color);

  Ref<UITestAccessMatrix> matrix;
  Ref<Image> face;
  Ref<Label> textOption;
  bool isCorrect = false;
  TaskHandle holding;
};

}  // namespace brinko
