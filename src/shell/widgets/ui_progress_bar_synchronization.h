#pragma once

#include "theme/surfaces.h"

namespace brinko {

/// A bar with a percentage, which moves towards its target at an even speed.
class UIProgressBarSynchronization final : public Component {
 public:
  /// As the child "UIProgressBarLoading".
  static UIProgressBarSynchronization& AddTo(Object& parent, const theme::Place& place);

  /// Percentage points a second.
  float speed = 150;
  /// When full, it leaves for the main scene.
  bool shouldLoadNextScene = true;

  void SetProgress(float percent) { targetAmount = percent; }
  void AddProgress(float percent) { targetAmount += percent; }
  float CurrentAmount() const { return currentAmount; }

  void Update() override;

 private:
  Ref<theme::ProgressBar> loadingBar;
  Ref<Label> textIndicator;
  float currentAmount = 0;
  float targetAmount = 0;
  bool ready = false;
};

}  // namespace brinko
