/*
 * Blocks a test on a coroutine by stepping the current world; the form for a value wraps it in a
 * task and waits for that.
 */
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "platform/scene/task.h"
#include "platform/scene/world.h"

namespace brinko {

/// Runs frames until the task has ended.
inline void Await(Task task) {
  // Real time, not the world's, and looked at between frames, so one frame that blocks is not cut
  // short.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  const TaskHandle handle = RunDetached(std::move(task));
  while (handle.IsRunning()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a task never ended");
    World::Current().Step();
  }
}

template <class T>
T Await(Async<T> task) {
  std::optional<T> result;
  Await([](Async<T> inner, std::optional<T>& out) -> Task { out = co_await inner; }(std::move(task),
                                                                                    result));
  return std::move(result).value();
}

}  // namespace brinko
