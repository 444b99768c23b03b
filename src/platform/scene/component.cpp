/*
 * After and Every wrap an action in a small coroutine and pass it to Run, which gives it to the
 * scheduler unless the component has ended or its object is inactive.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

namespace brinko {
namespace {

Task CallAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

// The period starts when the action returns, so delays of 1 and 2 call a quick one at about 1, 3
// and 5 seconds.
Task CallEvery(float firstDelay, float period, std::function<void()> action) {
  co_await Seconds(firstDelay);
  while (true) {
    action();
    co_await Seconds(period);
  }
}

}  // namespace

Component::Component() = default;
Component::Component(const Component& original) = default;
Component::~Component() = default;

// The lifecycle hears only of a real change, and only once `object` is set.
void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value && object) World::Get<Lifecycle>().Refresh(*this);
}

void Component::DestroyComponent() {
  World::Get<Lifecycle>().Doom(*this);
}

TaskHandle Component::Run(Task task) {
  if (life->ended || !object->IsActive()) {
    LogWarning("No task can start on the inactive object {}", object->name);
    return {};
  }
  return World::Get<Scheduler>().Start(std::move(task), this);
}

TaskHandle Component::After(float seconds, std::function<void()> action) {
  return Run(CallAfter(seconds, std::move(action)));
}

TaskHandle Component::Every(float firstDelay, float period, std::function<void()> action) {
  return Run(CallEvery(firstDelay, period, std::move(action)));
}

void Component::StopAllTasks() {
  // Stop has to take the task off this list, or the loop would not end.
  while (!life->tasks.empty()) {
    World::Get<Scheduler>().Stop(*life->tasks.back());
  }
}

}  // namespace brinko
