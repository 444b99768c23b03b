/*
 * OpenUrl and OpenApp check what they are given and then share Open, which calls the replaceable
 * `launch` and notes what was started.
 */
#include "platform/device/device.h"

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace brinko {

Device& Device::Current() {
  static Device device;
  return device;
}

bool Device::OpenUrl(std::string_view url) {
  // Addresses come from push messages and the catalogue, and the desktop would open anything.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    LogFailure("<device> - Not a web or mail address: {}", url);
    return false;
  }
  return Open({"xdg-open", std::string(url)});
}

bool Device::HasApp(std::string_view name) const {
  // The name is checked first, so `isInstalled` never sees one that fails.
  return IsSafeFileName(name) && isInstalled(name);
}

bool Device::OpenApp(std::string_view name) {
  return HasApp(name) && Open({std::string(name)});
}

bool Device::Open(const std::vector<std::string>& command) {
  if (!launch(command)) {
    LogFailure("<device> - Cannot start {}", command.front());
    return false;
  }
  // The last word is what was opened: the address after "xdg-open", or the app's own name.
  opened.push_back(command.back());
  return true;
}

}  // namespace brinko
