#pragma once

#include "core/records/activity_info.h"
#include "platform/scene/task.h"
#include "platform/scene/world.h"

namespace brinko {

/// The door through which every button of the app opens a challenge or a story.
class HubAccessActivities final : public Service {
 public:
  /// `fromView` is false for a touch in the camera's view, which first shows a transition. During
  /// that, further requests are ignored.
  static void OpenActivity(ActivityInfo activityInfo, bool fromView = true);

 private:
  Task OpenAfterTransition();
  static void Open();

  bool doing = false;
};

}  // namespace brinko
