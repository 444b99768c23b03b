/*
 * Runs the app in this process against a `LocalServer` whose data lies inside the app's own data
 * folder. Construction settles the folder and the device's language and region, starts the server,
 * seeds an account if the folder was empty, and launches. The server outlives each stop and
 * restart of the app, so a relaunch finds the same accounts. The methods that choose a book or
 * product write the shared `AppModes` first and then call `LookAgain`, which derives the wanted
 * target databases from those modes.
 */
#include "tools/drive/app_driver.h"

#include "ar/brinko_data_trackable.h"
#include "ar/live_set.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/damage_notice.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/setting_keys.h"
#include "core/tracker_databases.h"
#include "menus/shelf/activity_grid.h"
#include "menus/shelf/shelf_items.h"
#include "platform/assets/resources.h"
#include "platform/base/strings.h"
#include "platform/device/credentials.h"
#include "platform/device/device.h"
#include "platform/scene/find.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "shell/main_scene_link.h"
#include "tools/accounts/sample_accounts.h"

namespace brinko::drive {

// `Driver` is the base, so it is initialised from `given.driver` before `given` is moved into
// `options`.
AppDriver::AppDriver(AppOptions given) : Driver(given.driver), options(std::move(given)) {
  if (options.dataFolder.empty()) {
    // The member owns the temporary folder. It is declared before `server`, so on destruction the
    // server goes first and its folder after it.
    options.dataFolder = temporary.emplace().Path();
  } else {
    // A folder that is kept needs its token in the next run too. One vault will do for every run
    // of the process: a second one over the same keyring would remove what the first keeps.
    static const bool vaultAdded = (Credentials::AddVault(MakeKeyringVault()), true);
    (void)vaultAdded;
  }
  // Asked before the server is made, since the server's folder lies inside this one and would make
  // a new data folder look used.
  const bool empty =
      !std::filesystem::exists(options.dataFolder) || std::filesystem::is_empty(options.dataFolder);
  DataFolder::Set(options.dataFolder);
  Device::Current().language = AsciiLower(options.language);
  Device::Current().region = options.region;
  server = std::make_unique<LocalServer>(
      ServerOptions{.dataFolder = DataFolder::Path() / "server",
                    .contentFolder = Resources::ContentFolder() / "server",
                    .cheapHashing = true});
  if (empty && !options.fresh) SeedAccount();
  Launch();
}

AppDriver::~AppDriver() {
  // Stops the app while the server and the data folder still exist; the members are destroyed only
  // after this body.
  Stop();
}

void AppDriver::Relaunch() {
  Stop();
  Restart();
  Launch();
}

void AppDriver::Open(const std::string& slug) {
  UntilScene("Main");
  Tap("ButtonActivities");
  Wait(0.5f);
  // Rows that are far from the view are inactive.
  const auto grids = FindComponents<ActivityGrid>();
  // The search starts at the grid's own object and goes down from there, so the card can be found
  // before it is scrolled into view.
  const Ref<Object> card = grids.empty() ? nullptr : grids.front()->object->FindDeep(slug);
  if (!card) throw DriveError("the activities window has no card for " + slug);
  ScrollTo(card);
  Tap(card);
}

void AppDriver::PlaceOnTarget(const std::string& slug, const std::vector<std::string>& bundles) {
  const Ref<Object> target = BrinkoDataTrackable::Instance().currentTrackableBehaviour;
  if (!target) throw DriveError("no target has been found yet");
  ExperienceRequest request{.slug = slug};
  for (const std::string& name : bundles) {
    // "maracas" becomes "obj/prefabs/maracas", while "env/xylophone_environment" has a slash and
    // is kept as it is.
    request.dependencies.push_back(name.find('/') == std::string::npos ? "obj/prefabs/" + name
                                                                       : name);
    constexpr std::string_view kEnv = "env/";
    constexpr std::string_view kEnding = "_environment";
    // Cuts off both ends: "env/xylophone_environment" has 25 characters, less 4 and 12 leaves the
    // 9 of "xylophone". The bundle stays among the dependencies too, and if several names match,
    // the last one gives the environment.
    if (name.starts_with(kEnv) && name.ends_with(kEnding))
      request.slugEnv = name.substr(kEnv.size(), name.size() - kEnv.size() - kEnding.size());
  }
  BrinkoDataTrackable::AddExpFromBundle(BrinkoDataTrackable::StartAfresh(*target), request);
}

void AppDriver::SeedAccount() {
  // Must come before the sign-up, whose requests go over HTTP to this server.
  Hosts::UseServer(server->Url());
  account = SampleAccounts::SeedParent(*server);
  // Marks the first-time steps as already seen, so that the launch that follows starts as for a
  // returning user.
  for (const char* seen :
       {SettingKeys::FIRST_OPEN, SettingKeys::FIRST_TIME, SettingKeys::FIRSTTIME_CONTENT_VIEW_1,
        SettingKeys::NOTIFICATION_FIRST_TIME})
    Settings::SetInt(seen, 1);
  // The app then finds the account in its files, as on any later start.
  Stop();
  Restart();
}

void AppDriver::Launch() {
  // Set before `StartApp`, on a relaunch as well as on the first launch.
  Hosts::UseServer(server->Url());
  StartApp(options.firstScene);
  // As the app does with its built-in server.
  if (server->Adopt(DataController::AccountForServer())) DamageNotice::Note();
  Step(2);
}

void AppDriver::LookAgain() {
  const AppModes& modes = AppModes::Instance();
  // The book or product counts only for its own app type; any type other than TQ and MORVI looks
  // for the cubes.
  const LiveSet wanted = modes.appType == APPTYPE::TQ ? LiveSet::OfBook(modes.tqMode)
                         : modes.appType == APPTYPE::MORVI
                             ? LiveSet::OfMorviProduct(modes.morviMode)
                             : LiveSet::OfCubes();
  bool fetched = false;
  // The callback ignores its argument: it records that the check has ended, not how it went.
  TrackerDatabases::VDataCheck(wanted.databases, [&](bool) { fetched = true; });
  // Without the network the databases already stored serve, as they do in the app.
  Until([&] { return fetched; }, "the target databases");
  MainSceneLink::Instance().trackablesNeeded.Emit();
}

void AppDriver::ChooseProduct(std::string_view name) {
  AppModes& modes = AppModes::Instance();
  // Shared ending of all the branches. The caller sets `tqMode` or `morviMode` beforehand, because
  // `LookAgain` at the end reads them.
  const auto read = [&](APPTYPE type, ARDISPLAY display, std::string_view book,
                        std::string_view edition) {
    modes.appType = type;
    modes.ARDisplay = display;
    // An art product leaves the stored book and edition untouched; "none" overwrites both with
    // empty strings.
    if (type != APPTYPE::MORVI) {
      Settings::SetString(SettingKeys::MODE_TQ, std::string(book));
      Settings::SetString(SettingKeys::MODE_TQ_SECONDARY, std::string(edition));
    }
    LookAgain();
  };
  if (name == "none") {
    modes.tqMode = TQMODE::None;
    return read(APPTYPE::BRINKO, ARDISPLAY::CUBES, "", "");
  }
  // The shelf sets the edition beside the book, and the book's own mode.
  for (const ShelfCategroyInfo& category : ShelfCategories(ProductShelf::Line::Workbooks)) {
    for (const ItemShelfInfo& item : category.items) {
      // Only the given name is lowered here, so "WYJ11" and "wyj11" find the same item. The first
      // match in shelf order wins.
      if (item.type != ItemShelfInfo::TYPE_ITEM::TQ || item.Key() != AsciiLower(name)) continue;
      modes.tqMode = AppModes::GetTQMode(item.slug);
      return read(APPTYPE::TQ, ARDISPLAY::BOOKS, item.slug, item.slugSecondary);
    }
  }
  // Reached when no shelf item matched. Here the name must match in case too, and the edition is
  // stored empty. `DXQ2S` itself is included, whereas the loop below stops before `QFCO`.
  for (int value = 1; value <= static_cast<int>(TQMODE::DXQ2S); ++value) {
    if (NameOf(static_cast<TQMODE>(value)) != name) continue;
    modes.tqMode = static_cast<TQMODE>(value);
    return read(APPTYPE::TQ, ARDISPLAY::BOOKS, name, "");
  }
  for (int value = 1; value < static_cast<int>(MORVIMODE::QFCO); ++value) {
    const auto product = static_cast<MORVIMODE>(value);
    if (NameOf(product) != name) continue;
    modes.morviMode = product;
    return read(APPTYPE::MORVI, ARDISPLAY::MORVI, "", "");
  }
  throw DriveError("no workbook is called " + std::string(name));
}

void AppDriver::SetRegionalEdition(bool regional) {
  // The flag and the country are in place before the new look at the targets.
  AppModes::Instance().isLaMirandelMode = regional;
  if (regional) Country::Set("AR");
  LookAgain();
}

}  // namespace brinko::drive
