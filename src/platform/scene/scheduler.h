#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/scene/task.h"
#include "platform/scene/world.h"

namespace brinko {

class Component;

/// The points of a frame at which waiting tasks go on.
enum class TaskPhase { Frame, PhysicsStep, EndOfFrame };

struct detail::TaskState {
  bool ended = false;
  Wait::Kind kind = Wait::Kind::Seconds;
  int64_t waitingSince = 0;
  double due = 0;
  std::function<bool()> condition;
  std::coroutine_handle<> innermost;
  Task task;
  Component* owner = nullptr;
};

/// Runs the tasks. For platform/scene's own use.
class Scheduler final : public Service {
 public:
  TaskHandle Start(Task task, Component* owner);
  void Stop(detail::TaskState& state);
  void StopAll();
  void Resume(TaskPhase phase);
  /// Frees the frames of ended tasks. No task may be running.
  void Sweep();

  /// The task whose code is running now.
  detail::TaskState& Running() const { return *running; }

 private:
  bool IsDue(detail::TaskState& state, TaskPhase phase, int64_t frame, double now);
  void Continue(detail::TaskState& state);

  std::vector<std::shared_ptr<detail::TaskState>> tasks;
  detail::TaskState* running = nullptr;
  bool anyEnded = false;
};

}  // namespace brinko
