/*
 * Post adds work to a locked deque and wakes one thread; the detached threads loop in Run and take
 * from the front. They never return, so a queue must not be destroyed once it has threads.
 */
#include "platform/base/work_queue.h"

#include <thread>

namespace brinko {

WorkQueue& WorkQueue::Ahead() {
  // Never destroyed: its threads may be at work while the process ends.
  static WorkQueue& queue = *new WorkQueue(kAheadThreads);
  return queue;
}

WorkQueue& WorkQueue::Aside() {
  static WorkQueue& queue = *new WorkQueue(1);
  return queue;
}

WorkQueue::WorkQueue(int threads) {
  for (int started = 0; started < threads; ++started)
    std::thread([this] { Run(); }).detach();
}

void WorkQueue::Post(std::function<void()> work) {
  {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(work));
  }
  wanted.notify_one();
}

void WorkQueue::Run() {
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex);
      wanted.wait(lock, [this] { return !waiting.empty(); });
      work = std::move(waiting.front());
      waiting.pop_front();
    }
    // Runs outside the lock, so that others can post and take work meanwhile. An exception that
    // escaped here would end the process.
    work();
  }
}

}  // namespace brinko
