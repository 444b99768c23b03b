#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace brinko {

namespace detail {

struct TaskState;

struct PromiseBase {
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) const noexcept {
      return done.promise().caller;
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept;
  void RethrowError() const;

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Result {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Result<void> {
  void return_void() const {}
  void Take() const {}
};

}  // namespace detail

/// A coroutine that does nothing until it is started by `Component::Run` or awaited. Awaited, it
/// runs as part of the awaiting task, and ends with it. Take arguments by value, except for data
/// of the owner, and never write one as a capturing lambda: the captures would not outlive a wait.
template <class T>
class [[nodiscard]] Async final {
 public:
  struct promise_type : detail::PromiseBase, detail::Result<T> {
    Async get_return_object() { return Async(Handle::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Async() = default;
  Async(Async&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Async& operator=(Async&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Async() {
    if (frame) frame.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
    frame.promise().caller = caller;
    return frame;
  }
  T await_resume() const {
    frame.promise().RethrowError();
    return frame.promise().Take();
  }

 private:
  friend class Scheduler;
  explicit Async(Handle frame) : frame(frame) {}

  Handle frame;
};

using Task = Async<void>;

/// What a task can `co_await`; made by the functions below.
class [[nodiscard]] Wait final {
 public:
  enum class Kind { Seconds, UnscaledSeconds, Condition, PhysicsStep, EndOfFrame };

  Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
  explicit Wait(std::function<bool()> condition);
  ~Wait();

  bool await_ready() const;
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

 private:
  Kind kind;
  float seconds = 0;
  std::function<bool()> condition;
};

/// Zero or less waits for the next frame.
Wait Seconds(float seconds);
/// Takes no notice of the time scale.
Wait UnscaledSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait PhysicsStep();
/// Goes on at once when the condition already holds; otherwise tests it once a frame.
Wait Until(std::function<bool()> condition);

/// A started task. Dropping the handle does not stop it; in a copied object the handle is empty.
class TaskHandle final {
 public:
  TaskHandle() = default;
  TaskHandle(const TaskHandle& other);
  TaskHandle& operator=(const TaskHandle&) = default;

  bool IsRunning() const;
  /// A task that stops itself runs on to its next wait. Harmless when the task has ended.
  void Stop() const;
  /// Waits until the task has ended or been stopped.
  Wait operator co_await() const;

 private:
  friend class Scheduler;
  std::weak_ptr<detail::TaskState> state;
};

/// Starts a task that belongs to no component and so outlives scenes; it ends with the world.
TaskHandle RunDetached(Task task);

}  // namespace brinko
