#pragma once

#include <mutex>
#include <set>

#include "tools/pack/frame/source.h"

namespace brinko::pack {

/// Collects mistakes from any thread, so that one run reports them all.
class Mistakes final {
 public:
  /// Runs `work`. An exception that names no line of its own is blamed on `source`.
  void Guard(const Source& source, const std::function<void()>& work) {
    try {
      work();
    } catch (const SourceError& error) {
      Add(error.what());
    } catch (const std::exception& error) {
      Add(source.Where() + ": " + error.what());
    }
  }

  void Add(std::string message) {
    const std::lock_guard lock(mutex);
    messages.insert(std::move(message));
  }

  /// Throws one SourceError with a line for each.
  void ThrowIfAny() const {
    std::string all;
    for (const std::string& message : messages)
      all += (all.empty() ? "" : "\n") + message;
    if (!all.empty()) throw SourceError(all);
  }

 private:
  std::mutex mutex;
  std::set<std::string> messages;
};

}  // namespace brinko::pack
