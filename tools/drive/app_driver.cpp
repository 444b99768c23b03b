#include "tools/drive/app_driver.h"

#include "core/hosts.h"
#include "platform/assets/resources.h"
#include "platform/base/strings.h"
#include "platform/device/credentials.h"
#include "platform/device/device.h"
#include "platform/storage/data_folder.h"
#include "tools/server/local_server.h"

namespace brinko::drive {

AppDriver::AppDriver(AppOptions given) : Driver(given.driver), options(std::move(given)) {
  if (options.dataFolder.empty()) {
    options.dataFolder = temporary.emplace().Path();
  } else {
    // A folder that is kept needs its token in the next run too.
    Credentials::AddVault(MakeKeyringVault());
  }
  DataFolder::Set(options.dataFolder);
  Device::Current().language = AsciiLower(options.language);
  server = std::make_unique<LocalServer>(
      ServerOptions{.dataFolder = DataFolder::Path() / "server",
                    .contentFolder = Resources::ContentFolder() / "server",
                    .cheapHashing = true});
  Launch();
}

AppDriver::~AppDriver() {
  Stop();
}

void AppDriver::Relaunch() {
  Stop();
  Restart();
  Launch();
}

void AppDriver::Launch() {
  Hosts::UseServer(server->Url());
  StartApp(options.firstScene);
  Step(2);
}

}  // namespace brinko::drive
