/*
 * Fires events by index, either directly with a count of calls or through the activity's current
 * step.
 */
#include "behaviours/events_manager.h"

namespace brinko {

void EventsManager::InvokeEvent(int index) {
  const std::vector<int>& thresholds = timesToInvokeEventAtSameIndex;
  // With a threshold of 3, calls 1 and 2 do nothing and later ones fire.
  if (thresholds.empty() || ++calls[index] >= At(thresholds, index)) At(events, index).Emit();
}

void EventsManager::InvokeEventBasedOnCurrentAction() {
  const auto entry = std::ranges::find(eventByAction, ActivityStep::Instance().currentAction,
                                       &EventByAction::actionIndex);
  if (entry != eventByAction.end()) At(events, entry->eventIndex).Emit();
}

}  // namespace brinko
