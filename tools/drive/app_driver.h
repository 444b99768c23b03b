#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
class LocalServer;
}

namespace brinko::drive {

struct AppOptions {
  DriverOptions driver;
  /// Used and kept; empty takes a temporary one.
  std::filesystem::path dataFolder;
  /// As on a new device. Otherwise an empty data folder gets a parent account with one child.
  bool fresh = false;
  std::string language = "ES";
  std::string firstScene{kFirstScene};
};

/// Drives the whole app, with its files and its local server.
class AppDriver final : public Driver {
 public:
  explicit AppDriver(AppOptions options = {});
  ~AppDriver() override;

  /// Quits the app and starts it again on the same data.
  void Relaunch();

  LocalServer& Server() { return *server; }
  const AppOptions& Options() const { return options; }

 private:
  void Launch();

  AppOptions options;
  std::optional<TempFolder> temporary;
  std::unique_ptr<LocalServer> server;
};

}  // namespace brinko::drive
