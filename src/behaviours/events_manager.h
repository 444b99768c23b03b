#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/world.h"

namespace brinko {

/// How far an activity of several scenes has come. The challenge session sets it.
class ActivityStep final : public Service {
 public:
  static ActivityStep& Instance() { return World::Get<ActivityStep>(); }

  int currentAction = 0;
};

struct EventByAction {
  int eventIndex = 0;
  int actionIndex = 0;
};

/// A scene's numbered events, for buttons and animations to fire.
class EventsManager final : public Component {
 public:
  std::deque<Event<>> events;
  /// When not empty: for each event, the call from which on it fires.
  std::vector<int> timesToInvokeEventAtSameIndex;
  std::vector<EventByAction> eventByAction;

  void InvokeEvent(int index);
  /// Fires the first event that belongs to the activity's current step.
  void InvokeEventBasedOnCurrentAction();

 private:
  std::map<int, int> calls;
};

}  // namespace brinko
