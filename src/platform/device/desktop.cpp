/*
 * Connects the made-up device to the real desktop. UseDesktop reads the locale and the system's
 * name, hands Device the functions that start and look up programs, sets the picture folder and
 * adds the vaults. The secret service goes in before the keyring, so it is tried first.
 */
#include <gio/gio.h>
#include <sys/utsname.h>

#include "platform/base/strings.h"
#include "platform/device/credentials.h"
#include "platform/device/device.h"
#include "platform/device/gallery.h"

// Apart from the rest of Device, so that programs that never use the desktop do not load GLib.
namespace brinko {
namespace {

bool Launch(const std::vector<std::string>& command) {
  std::vector<const char*> arguments;
  for (const std::string& word : command)
    arguments.push_back(word.c_str());
  // GLib reads the words up to this null pointer. The others point into `command`, which outlives
  // the call, and no shell splits them, so a word with spaces stays one argument.
  arguments.push_back(nullptr);
  return g_spawn_async(nullptr, const_cast<char**>(arguments.data()), nullptr, G_SPAWN_SEARCH_PATH,
                       nullptr, nullptr, nullptr, nullptr);
}

bool IsInstalled(std::string_view name) {
  const std::unique_ptr<gchar, decltype(&g_free)> path(
      g_find_program_in_path(std::string(name).c_str()), g_free);
  return path != nullptr;
}

bool HasSessionBus() {
  // A bus may be named in the environment or just have its socket at the usual place in the
  // runtime directory.
  return g_getenv("DBUS_SESSION_BUS_ADDRESS") ||
         std::filesystem::exists(std::filesystem::path(g_get_user_runtime_dir()) / "bus");
}

}  // namespace

void Device::UseDesktop() {
  Device& device = Current();
  const std::string_view locale = g_get_language_names()[0];
  // "C.UTF-8" names no language and gives "en"; "pt_BR.UTF-8" gives "pt".
  device.language = locale.starts_with('C') || locale == "POSIX" ? "en" : locale.substr(0, 2);
  // As in "pt_BR.UTF-8".
  if (locale.size() >= 5 && locale[2] == '_' && std::isalpha(locale[3]) && std::isalpha(locale[4]))
    device.region = AsciiUpper(locale.substr(3, 2));
  if (utsname system{}; uname(&system) == 0) {
    device.model = system.machine;
    device.operatingSystem = std::string(system.sysname) + " " + system.release;
  }
  device.launch = Launch;
  device.isInstalled = IsInstalled;

  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  Gallery::SetFolder(pictures ? pictures : std::filesystem::path(g_get_home_dir()) / "Pictures");

  // Without this test, libsecret would start a session bus of its own.
  if (HasSessionBus()) Credentials::AddVault(MakeSecretServiceVault());
  Credentials::AddVault(MakeKeyringVault());
}

}  // namespace brinko
