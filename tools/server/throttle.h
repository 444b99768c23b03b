#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace brinko::server {

/// Lets each key (an account, an address) take `allowed` turns at once, and gives a turn back
/// every `window / allowed`. Thread-safe.
class Throttle final {
 public:
  Throttle(int allowed, std::chrono::seconds window);

  /// Takes a turn of the key, or gives false when it has none left.
  bool Take(const std::string& key);
  /// Gives the turn back: what it was taken for did not count against the key.
  void Return(const std::string& key);

  /// Takes a turn of `account` here and of `address` in `addresses`, or of neither.
  bool TakeBoth(const std::string& account, Throttle& addresses, const std::string& address);

 private:
  using Clock = std::chrono::steady_clock;
  struct Turns {
    double left;
    Clock::time_point counted;
  };

  void Refill(Turns& turns, Clock::time_point now) const;

  const double allowed;
  const double perSecond;
  std::mutex lock;
  std::unordered_map<std::string, Turns> keys;
};

}  // namespace brinko::server
