/*
 * Checks for a companion app on the device and opens it or its store page, with both names taken
 * from the settings or from defaults.
 */
#include "menus/shelf/status_app_plumario.h"

#include "core/hosts.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace brinko::StatusAppPlumario {
namespace {

std::string Program() {
  return Settings::GetString("PLUMARIO_APP", "plumario");
}

}  // namespace

bool HaveAppPlumarioInDevice() {
  return Device::Current().HasApp(Program());
}

void GoToAppPlumario() {
  if (HaveAppPlumarioInDevice()) Device::Current().OpenApp(Program());
}

void GoToStore() {
  // The default address contains the program's name, so changing "PLUMARIO_APP" alone changes the
  // store page as well.
  Device::Current().OpenUrl(
      Settings::GetString("PLUMARIO_STORE_URL", Hosts::Server() + "/details?id=" + Program()));
}

}  // namespace brinko::StatusAppPlumario
