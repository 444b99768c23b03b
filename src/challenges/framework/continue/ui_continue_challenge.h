#pragma once

#include <optional>

#include "core/records/activity_info.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/surfaces.h"

namespace brinko {

/// The card of the results screen that proposes what to play next, and goes there when it is
/// touched or its bar is full.
class UIContinueChallenge final : public Component {
 public:
  /// What outlives the results screen.
  struct State final : Service {
    /// The last proposal, which closing towards the next activity opens.
    std::optional<ActivityInfo> activityInfoSelected;
    /// Chosen ahead, at the last level's overlay, for the results that follow it.
    bool proposed = false;
    bool reforce = false;
    Asset<Sprite> icon;
  };
  static State& Shared() { return World::Get<State>(); }

  /// Whether the product in use has the module, and the parents have left it on.
  static bool DisplayModuleChallenge();
  /// The object "ContinueModule", which fills its parent: about 150 by 56 design units.
  static UIContinueChallenge& AddTo(Object& parent);

  /// Chooses the proposal of the results to come, once the last answer is in, and sends its icon
  /// ahead: the same challenge when under 55 percent of the answers were right, or else another
  /// activity.
  static void Propose();
  /// Shows the proposal, chosen now if it was not yet. With nothing to propose, it deactivates its
  /// object and gives false.
  bool ReviewPeformance();
  /// Starts the bar, if the object is active. Until then a touch does nothing.
  void RunTime();
  void TouchModule();

  /// The results screen's own buttons. A press on one that began before the bar filled holds the
  /// move on back until the finger lifts: a child's tap on home or replay takes a moment, and wins.
  Ref<Object> buttons;

 private:
  bool IsButtonPressed();
  void Process(const ActivityInfo& activity);
  Task IncreaseWidth(float timeToLoad);
  void GoToNextScene();

  Ref<Image> imgIcon;
  Ref<Label> textTitle;
  Ref<Label> textName;
  Ref<theme::ProgressBar> barProgress;
  bool reforce = false;
  TaskHandle filling;
};

}  // namespace brinko
