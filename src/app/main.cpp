#include <CLI/CLI.hpp>
#include <future>
#include <iostream>

#include "app/app.h"
#include "core/damage_notice.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/setting_keys.h"
#include "platform/assets/resources.h"
#include "platform/base/heap.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/render/frame.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "platform/video/camera_feed.h"
#include "platform/window/window.h"
#include "tools/server/local_server.h"

namespace brinko {
namespace {

struct Options {
  std::string dataFolder;
  std::string server;
  std::string camera;
  std::string scene{kFirstScene};
  std::string link;
};

void OpenCamera(const std::string& named) {
  // A machine with no camera is ordinary; a camera that was asked for and is not there is a
  // mistake.
  const bool opened = World::Get<CameraFeed>().SetSource(named.empty() ? "0" : named);
  if (!opened && !named.empty()) throw std::runtime_error("cannot open the camera " + named);
}

/// The built-in server, unless another was named. A server that cannot start (a full disk, a
/// damaged database) leaves the app offline, as a device without a network would be, rather than
/// closing it.
std::unique_ptr<LocalServer> StartLocalServer() {
  if (!Hosts::Server().empty()) return nullptr;
  try {
    return std::make_unique<LocalServer>(
        ServerOptions{.dataFolder = DataFolder::Path() / "server",
                      .contentFolder = Resources::ContentFolder() / "server"});
  } catch (const std::exception& error) {
    LogWarning("<app> - the built-in server cannot start, so the app plays offline: {}",
               error.what());
    return nullptr;
  }
}

int Run(const Options& options) {
  KeepTheHeapLevel();
  if (!options.dataFolder.empty()) DataFolder::Set(options.dataFolder);
  Device::UseDesktop();
  Device::Current().launchLink = options.link;
  if (!options.server.empty()) Hosts::UseServer(options.server);
  Frame::WantPainter(Settings::GetString(SettingKeys::PAINTER));

  // The window takes the longest to open (the display, the graphics driver), and the games, their
  // texts and the server need none of it, so they get ready meanwhile.
  std::future<std::unique_ptr<LocalServer>> ready = std::async(std::launch::async, [] {
    RegisterFamilies();
    return StartLocalServer();
  });
  const std::unique_ptr<Window> window = Window::Open("Brinko");
  const std::unique_ptr<LocalServer> localServer = ready.get();
  if (!window) return 1;
  if (!Scenes::Exists(options.scene))
    throw std::runtime_error("there is no scene " + options.scene);
  if (localServer) Hosts::UseServer(localServer->Url());

  World world;
  OpenCamera(options.camera);
  StartApp(options.scene);
  // A built-in server that lost its records takes the family's back before it is asked anything.
  if (localServer && localServer->Adopt(DataController::AccountForServer())) DamageNotice::Note();
  window->Run(world);
  return 0;
}

}  // namespace
}  // namespace brinko

int main(int argc, char** argv) {
  brinko::Options options;
  CLI::App parser("Brinko: games, stories and AR for early learning.");
  parser.add_option("--data-dir", options.dataFolder,
                    "Where accounts, progress and downloads are kept");
  parser.add_option("--server", options.server,
                    "The backend's address, in place of the built-in server");
  parser.add_option("--camera", options.camera, "A device, a picture, a video, or none");
  parser.add_option("--scene", options.scene, "Start in this scene (for developers)");
  parser.add_option("link", options.link, "A deep link to follow");
  CLI11_PARSE(parser, argc, argv);
  try {
    return brinko::Run(options);
  } catch (const std::exception& error) {
    std::cerr << "brinko: " << error.what() << '\n';
    return 1;
  }
}
