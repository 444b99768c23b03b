/*
 * Measures from `StartStopwatch` until one particular scene reports that it has loaded, then logs
 * and shows the total.
 */
#include "behaviours/bencher.h"

#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace brinko {

void Bencher::Wake() {
  Singleton::Wake();
  Scenes::Loaded().Connect(*this, [this](const std::string& scene) { StopStopwatch(scene); });
}

void Bencher::StartStopwatch() {
  // A repeated start keeps the first time.
  if (!runningSince) runningSince = Clock::now();
}

void Bencher::StopStopwatch(const std::string& loadedScene) {
  // Other scenes leave the watch running.
  if (loadedScene != "interpersonal_room") return;
  // Without a start, the earlier total is shown again.
  if (runningSince) elapsed += Clock::now() - *runningSince;
  runningSince.reset();
  const std::string message = fmt::format("{} ms", elapsed / std::chrono::milliseconds(1));
  LogInfo("Loaded {} in {}", loadedScene, message);
  if (txtMessage) txtMessage->text = message;
}

}  // namespace brinko
