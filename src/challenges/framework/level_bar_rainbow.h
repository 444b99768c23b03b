#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// A row of numbered, coloured steps at the foot of the screen, of which the current one stands
/// out. `ChallengeController::SetLevelBarRainbow` makes it.
class LevelBarRainbow final : public Component {
 public:
  /// The current step, from 0 and from 1.
  int index = 0;
  int number = 1;

  /// `onChange` is called at every `SetBarAt` after the first placement, even for the same step.
  void CreateNew(int amount, int startAt, bool interactable, std::function<void()> onChange);
  void SetBarAt(int step);
  void IncreaseBar();
  void DecreaseBar();
  /// To the first step, or else to the one on which the bar was created.
  void ResetBar(bool hardReset) { SetBarAt(hardReset ? 0 : indexInitial); }
  bool IsCompleted() const { return Count(buttons) == index + 1; }
  Object& GetNumberTransform(int step) const { return *At(buttons, step); }
  void Hide() { object->SetActive(false); }

 private:
  Task Rise(Ref<Object> row);

  std::vector<Ref<Object>> buttons;
  /// In canvas units.
  float buttonHeight = 0;
  int indexInitial = 0;
  std::function<void()> callbackOnChange;
  bool initialized = false;
};

}  // namespace brinko
