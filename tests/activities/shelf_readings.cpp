/*
 * Builds the list of readings from the shelf's catalogue and drives the app through one of them,
 * from choosing its product to showing a target until its content has loaded. The choice lives in
 * shared state, the country and the app's modes, so a reading has to be chosen before its targets
 * are listed. The targets come from the live set that those modes select. Each can then be shown
 * on its own, with the tracker's shared data telling whether it was found.
 */
#include "tests/activities/shelf_readings.h"

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "ar/live_set.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/setting_keys.h"
#include "menus/shelf/shelf_items.h"
#include "platform/storage/settings.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/main_scene_link.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::drive {
namespace {

/// The books printed with other pages in Colombia, and those on which the regional edition's
/// teacher stands.
constexpr std::string_view kBooksOfColombia[] = {"YWP3", "DXQ1", "DXQ2"};
constexpr std::string_view kBooksWithTheTeacher[] = {"YWP3", "KVY1", "KVY2", "DXQ1", "DXQ2"};

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Reading.
void PrintTo(const Reading& reading, std::ostream* out) {
  *out << reading.product << " in " << reading.country;
}

// GoogleTest needs names that are unique within a suite. The country and the suffix keep one
// product's readings apart: "YWP3_CL", "YWP3_CO" and "YWP3_AR_regional".
std::string NameOfReading(const testing::TestParamInfo<Reading>& info) {
  return info.param.product + "_" + info.param.country + (info.param.regional ? "_regional" : "");
}

std::vector<Reading> Readings() {
  std::vector<Reading> readings;
  for (const ShelfCategroyInfo& category : ShelfCategories(ProductShelf::Line::Workbooks)) {
    for (const ItemShelfInfo& item : category.items) {
      if (item.type != ItemShelfInfo::TYPE_ITEM::TQ) continue;
      const std::string product = item.slugSecondary.empty() ? item.slug : item.Key();
      // A product tied to certain countries gets one reading, in the first of them, and skips the
      // extra readings below.
      if (!item.onlyThisCountry.empty()) {
        readings.push_back({product, item.onlyThisCountry.front()});
        continue;
      }
      // The defaults of Reading apply here: Chile, not regional. With the two lines below, YWP3
      // yields three readings, KVY1 two, and a book on neither list one.
      readings.push_back({product});
      if (std::ranges::count(kBooksOfColombia, product) > 0) readings.push_back({product, "CO"});
      if (std::ranges::count(kBooksWithTheTeacher, product) > 0)
        readings.push_back({product, "AR", true});
    }
  }
  // The value 0 and QFCO itself are left out, as is whatever is declared after QFCO, so the order
  // of the enumerators matters here.
  for (int product = 1; product < static_cast<int>(MORVIMODE::QFCO); ++product)
    readings.push_back({brinko::NameOf(static_cast<MORVIMODE>(product))});
  return readings;
}

void OpenOnTheShelf(AppDriver& app, const Reading& reading) {
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  app.UntilScene("Main");
  MainSceneLink::Instance().view->reminderTracking->visualReminder = nullptr;
  ChooseReading(app, reading);
}

void ChooseReading(AppDriver& app, const Reading& reading) {
  // Country and edition are both set for every reading, so nothing lingers from the one before,
  // and both are in place when the product is chosen.
  Country::Set(reading.country);
  AppModes::Instance().isLaMirandelMode = reading.regional;
  app.ChooseProduct(reading.product);
}

std::vector<std::string> TargetsOfTheProduct() {
  const AppModes& modes = AppModes::Instance();
  // The cubes' mode is asked about first, so it wins whatever the app type says.
  LiveSet set = AppModes::InStandardARMode()      ? LiveSet::OfCubes()
                : modes.appType == APPTYPE::MORVI ? LiveSet::OfMorviProduct(modes.morviMode)
                                                  : LiveSet::OfBook(modes.tqMode);
  std::vector<std::string> once;
  for (std::string& target : set.targets) {
    // Keeps the order of first appearance: A, EMPTY, B, A becomes A, B.
    if (target != "EMPTY" && std::ranges::count(once, target) == 0)
      once.push_back(std::move(target));
  }
  return once;
}

Ref<Object> ShowUntilLoaded(AppDriver& app, const std::string& target) {
  const BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  ShowTargets(app, {target});
  // What stands up from its print, as the television's programmes from the picture on a screen,
  // is looked at as a child sees that print: standing before the camera.
  if (data.trackableFound == target && BrinkoTrackableEventHandler::Shared().rotate90) {
    LookAway(app);
    ShowTargets(app, {target}, true);
  }
  // Read only now, because a second showing may have replaced what the first one brought.
  const Ref<Object> found = data.currentTrackableBehaviour;
  if (data.trackableFound != target || !found) return {};
  app.WaitFor(
      [&] {
        // Looked up afresh on each poll; content without a loader counts as loaded.
        const Ref<Object> loader = found->FindDeep("VisualLoader");
        return !loader || !loader->IsActive();
      },
      8);
  app.Wait(1);
  return found;
}

void LookAway(AppDriver& app) {
  ShowTargets(app, {});
  app.Wait(2.1f);
}

}  // namespace brinko::drive
