#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/singleton.h"

namespace brinko {

class Label;

/// Times the loading of the heaviest scene, the interpersonal room. Measurements add up.
class Bencher final : public Singleton<Bencher> {
 public:
  /// Optional.
  Ref<Label> txtMessage;

  void StartStopwatch();
  void StopStopwatch(const std::string& loadedScene);

  void Wake() override;

 private:
  using Clock = std::chrono::steady_clock;

  std::optional<Clock::time_point> runningSince;
  Clock::duration elapsed{};
};

}  // namespace brinko
