/*
 * Runs coroutine tasks from wait to wait. `Start` runs a task at once up to its first wait, and
 * `Resume` continues those that are due in a phase. Ending only marks a task, because it may be
 * stopped by its own code; `Sweep` frees the frame later.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"
#include "platform/scene/guarded.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

using detail::TaskState;

// Lengths arrive as floats: half a second must be 30 frames, not 31.
constexpr double kTolerance = 1e-5;

const std::type_info& OwnerType(const TaskState& state) {
  return state.owner ? typeid(*state.owner) : typeid(Task);
}

}  // namespace

TaskHandle Scheduler::Start(Task task, Component* owner) {
  const auto state = std::make_shared<TaskState>();
  // Read before the move, which leaves `task.frame` empty.
  state->innermost = task.frame;
  state->task = std::move(task);
  state->owner = owner;
  tasks.push_back(state);
  if (owner) owner->life->tasks.push_back(state.get());
  Continue(*state);

  TaskHandle handle;
  handle.state = state;
  return handle;
}

void Scheduler::Stop(TaskState& state) {
  if (state.ended) return;
  state.ended = anyEnded = true;
  if (state.owner) std::erase(state.owner->life->tasks, &state);
}

void Scheduler::StopAll() {
  for (const auto& state : tasks) {
    Stop(*state);
  }
}

void Scheduler::Resume(TaskPhase phase) {
  const int64_t frame = Time::Frame();
  const double now = Time::PreciseNow();
  // The count is taken first, so tasks started meanwhile wait for a later call. Indexing stays
  // valid when the vector grows.
  for (size_t index = 0, count = tasks.size(); index < count; ++index) {
    TaskState& state = *tasks[index];
    if (!state.ended && IsDue(state, phase, frame, now)) Continue(state);
  }
}

void Scheduler::Sweep() {
  // Freeing a frame runs destructors, and those may start or stop other tasks.
  while (std::exchange(anyEnded, false)) {
    // Holds the ended states until `erase_if` is done, so their destructors find `tasks` whole. If
    // those stop more tasks, `anyEnded` brings another round.
    std::vector<std::shared_ptr<TaskState>> ended;
    std::erase_if(tasks, [&](const auto& state) {
      if (state->ended) ended.push_back(state);
      return state->ended;
    });
  }
}

bool Scheduler::IsDue(TaskState& state, TaskPhase phase, int64_t frame, double now) {
  if (state.kind == Wait::Kind::PhysicsStep) return phase == TaskPhase::PhysicsStep;
  if (state.kind == Wait::Kind::EndOfFrame) return phase == TaskPhase::EndOfFrame;
  // Without the frame test, a wait of zero seconds could be over in the frame it began.
  if (phase != TaskPhase::Frame || state.waitingSince == frame) return false;
  if (state.kind == Wait::Kind::Seconds) return now + kTolerance >= state.due;
  if (state.kind == Wait::Kind::UnscaledSeconds)
    return Time::UnscaledNow() + kTolerance >= state.due;
  try {
    // The condition may itself stop the task, so `ended` is read after it.
    return state.condition() && !state.ended;
  } catch (const std::exception& error) {
    ReportException(OwnerType(state), error);
    Stop(state);
    return false;
  }
}

void Scheduler::Continue(TaskState& state) {
  // A running task can start another, so the outer one is put back afterwards.
  TaskState* const outer = std::exchange(running, &state);
  state.innermost.resume();
  running = outer;
  // The innermost coroutine is resumed, but only the outermost one tells whether the task is done.
  if (!state.task.frame.done()) return;
  Guarded(OwnerType(state), [&] { state.task.frame.promise().RethrowError(); });
  Stop(state);
}

}  // namespace brinko
