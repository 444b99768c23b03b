#pragma once

#include "platform/scene/component.h"

namespace brinko {

class Label;
class UIProgressBarSynchronization;

/// Decides where the app goes after the intro. For a user who is signed in and online it runs the
/// sync chain, and the bar leaves for the main scene when it is full.
class UISceneSynchronization final : public Component {
 public:
  Ref<Label> message;
  Ref<UIProgressBarSynchronization> barProgress;

  void Wake() override { ActiveElementsProgress(false); }
  void Start() override { Run(Go()); }

 private:
  Task Go();
  void Synchronize();
  static void ReviewStatusUser();
  void ActiveElementsProgress(bool active);
};

}  // namespace brinko
