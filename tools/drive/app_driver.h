#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver/driver.h"
#include "tools/server/local_server.h"

namespace brinko::drive {

struct AppOptions {
  DriverOptions driver;
  /// Used and kept; empty takes a temporary one.
  std::filesystem::path dataFolder;
  /// As on a new device. Otherwise an empty data folder gets a parent account with one child.
  bool fresh = false;
  std::string language = "ES";
  /// The desktop's country, as in "BR"; none by default.
  std::string region;
  std::string firstScene{kFirstScene};
};

/// Drives the whole app, with its files and its local server.
class AppDriver final : public Driver {
 public:
  explicit AppDriver(AppOptions options = {});
  ~AppDriver() override;

  /// Quits the app and starts it again on the same data.
  void Relaunch();

  /// Waits for the main scene, and taps the activities button and then the activity's card.
  void Open(const std::string& slug);
  /// Fetches the target databases of what the camera is to look for now, as the shelf does when a
  /// book or a product is chosen, and has the camera look for its targets.
  void LookAgain();
  /// Chooses what the camera reads as the shelf does, then looks again: a workbook, or one of its
  /// editions, by the name that the shelf files it under ("WYJ11", "w11s", "DXQ1S"), an art
  /// product ("MKOR1"), or our own cubes ("none"). Throws a `DriveError` for any other name.
  void ChooseProduct(std::string_view name);
  /// The regional edition, in the one country where it shows, or the usual app, which leaves the
  /// country as it is; then looks again.
  void SetRegionalEdition(bool regional);
  /// Puts that content on the target found last, in place of what it brings, as a rule of the
  /// targets' table would place it, with those bundles: a name without a slash is that object's
  /// model, and "env/NAME_environment" gives the scene its environment.
  void PlaceOnTarget(const std::string& slug, const std::vector<std::string>& bundles);

  LocalServer& Server() { return *server; }
  /// The parent that this driver signed up; empty when it signed up nobody.
  const NewAccount& Account() const { return account; }
  const AppOptions& Options() const { return options; }

 private:
  void SeedAccount();
  void Launch();

  AppOptions options;
  std::optional<TempFolder> temporary;
  std::unique_ptr<LocalServer> server;
  NewAccount account;
};

}  // namespace brinko::drive
