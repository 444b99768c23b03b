#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <type_traits>

namespace brinko {

/// A few threads that live as long as the process and take work in the order it is given. Work
/// made ahead of a frame goes here rather than to a thread of its own: each new thread that
/// allocates takes a heap arena of its own, and what is freed there stays with it.
class WorkQueue {
 public:
  /// The queue for decoding ahead of the frame that needs the result, with this many threads.
  static WorkQueue& Ahead();
  static constexpr int kAheadThreads = 3;
  /// The thread that frees what the game lets go of, apart from the work that frames wait for.
  static WorkQueue& Aside();

  explicit WorkQueue(int threads);
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  void Post(std::function<void()> work);

  /// Runs `work` on one of the threads; its result, or what it threw, comes through the future.
  template <class Work>
  std::future<std::invoke_result_t<Work>> Submit(Work work) {
    using Result = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    Post([task] { (*task)(); });
    return result;
  }

 private:
  void Run();

  std::mutex mutex;
  std::condition_variable wanted;
  std::deque<std::function<void()>> waiting;
};

/// Frees what `held` holds on the thread aside: buffers that are blocks of the system's own, which
/// it takes back page by page, for longer than a frame should wait.
template <class Held>
void LetGoBeside(Held held) {
  auto box = std::make_shared<Held>(std::move(held));
  WorkQueue::Aside().Post([box] { const Held freed = std::move(*box); });
}

}  // namespace brinko
