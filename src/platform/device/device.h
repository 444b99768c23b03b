#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace brinko {

enum class Permission { Camera, Microphone };

/// A reading is absent when the device has no such sensor.
struct Sensors {
  std::optional<Quat> attitude;
  std::optional<Vec3> acceleration;
  /// Degrees clockwise from north.
  std::optional<float> heading;
};

/// The machine that the app runs on. Until `UseDesktop` is called it is a made-up one that reads
/// nothing of the user's and opens nothing, which is what tests and the driver want; they change
/// its fields as they need. Main thread only.
class Device final {
 public:
  static Device& Current();

  /// Connects the device, the credentials and the gallery to the user's desktop.
  static void UseDesktop();

  /// Two lower-case letters, as in "es".
  std::string language = "es";
  /// The country of the desktop's locale, two upper-case letters as in "BR"; empty when it names
  /// none.
  std::string region;
  std::string model = "Simulated device";
  std::string operatingSystem = "Linux";
  Sensors sensors;
  /// The link that the app was opened with, or empty.
  std::string launchLink;

  /// A desktop has no permission dialog, so all is granted unless it is listed here.
  std::set<Permission> refused;
  bool HasPermission(Permission permission) const { return !refused.contains(permission); }

  /// Opens a web page or a mail draft. Any other kind of address is refused, with false.
  bool OpenUrl(std::string_view url);

  /// Whether a program of that plain name is installed.
  bool HasApp(std::string_view name) const;
  bool OpenApp(std::string_view name);

  /// Every address, file and app opened so far.
  const std::vector<std::string>& Opened() const { return opened; }

  /// Starts a program with its arguments and does not wait for it.
  std::function<bool(const std::vector<std::string>&)> launch = [](const auto&) { return true; };
  std::function<bool(std::string_view)> isInstalled = [](std::string_view) { return false; };

 private:
  bool Open(const std::vector<std::string>& command);

  std::vector<std::string> opened;
};

}  // namespace brinko
