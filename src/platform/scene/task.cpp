/*
 * Links coroutines to the scheduler. A wait writes its terms into the running task's state, where
 * the scheduler tests them. An exception is kept in the promise and rethrown to the awaiting
 * coroutine, or by the scheduler for the outermost one.
 */
#include "platform/scene/task.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

namespace brinko {

void detail::PromiseBase::unhandled_exception() noexcept {
  error = std::current_exception();
}

void detail::PromiseBase::RethrowError() const {
  if (error) std::rethrow_exception(error);
}

Wait::Wait(std::function<bool()> condition)
    : kind(Kind::Condition), condition(std::move(condition)) {}

Wait::~Wait() = default;

bool Wait::await_ready() const {
  return kind == Kind::Condition && condition();
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  detail::TaskState& state = World::Get<Scheduler>().Running();
  // This may be a coroutine nested within the task; resuming it directly avoids going through its
  // callers.
  state.innermost = waiting;
  state.kind = kind;
  state.waitingSince = Time::Frame();
  state.due = (kind == Kind::Seconds ? Time::PreciseNow() : Time::UnscaledNow()) + seconds;
  state.condition = std::move(condition);
}

Wait Seconds(float seconds) {
  return {Wait::Kind::Seconds, seconds};
}
Wait UnscaledSeconds(float seconds) {
  return {Wait::Kind::UnscaledSeconds, seconds};
}
Wait NextFrame() {
  // Zero seconds are due at once, but the scheduler passes over the frame in which the wait began.
  // This works at time scale 0 too.
  return {Wait::Kind::Seconds};
}
Wait EndOfFrame() {
  return {Wait::Kind::EndOfFrame};
}
Wait PhysicsStep() {
  return {Wait::Kind::PhysicsStep};
}
Wait Until(std::function<bool()> condition) {
  return Wait(std::move(condition));
}

TaskHandle::TaskHandle(const TaskHandle& other) {
  // Otherwise a copied component could stop the original's task.
  if (!detail::copying) state = other.state;
}

bool TaskHandle::IsRunning() const {
  const auto task = state.lock();
  return task && !task->ended;
}

void TaskHandle::Stop() const {
  if (const auto task = state.lock()) World::Get<Scheduler>().Stop(*task);
}

Wait TaskHandle::operator co_await() const {
  // The handle is captured by value, so the wait does not depend on this one staying alive.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

TaskHandle RunDetached(Task task) {
  return World::Get<Scheduler>().Start(std::move(task), nullptr);
}

}  // namespace brinko
