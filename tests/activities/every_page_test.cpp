#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "ar/brinko_data_trackable.h"
#include "ar/live_set.h"
#include "challenges/framework/activities.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/setting_keys.h"
#include "hubs/ring/hub_buttons.h"
#include "hubs/ring/hub_generation.h"
#include "menus/shelf/shelf_items.h"
#include "platform/base/strings.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/main_scene_link.h"
#include "shell/scene_flow.h"
#include "tests/activities/shelf_readings.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::drive {
namespace {

/// The targets that bring nothing on purpose when the camera reads them as the pages of that
/// product. (The 3D colouring sheets are read only by their colouring game, and bare hub pages
/// bring their companion, who says that the page has no activity.)
struct ByDesign {
  std::string_view product;
  std::string_view target;
  std::string_view reason;
};
constexpr ByDesign kNothingByDesign[] = {
    {"ZUQ3", "marker_zuq2_76_grid_initial_consonantal_1",
     "the grid of initial consonants of the book before, which this book leaves out in Chile"},
    {"DXQ3S", "marker_jqv1_relation_blue", "a relation page of another book, not used by this one"},
    {"DXQ3S", "marker_wyj11_identify_words_d", "a page of a reading book, not used by this one"},
};

bool BringsNothingByDesign(std::string_view product, std::string_view target) {
  return std::ranges::any_of(kNothingByDesign, [&](const ByDesign& row) {
    return row.product == product && row.target == target;
  });
}

/// The hubs that pages open by a type of their own, of which every game is still to come. Each
/// shows the blocked logo until one of them lands, which then declares the hub and shows on it.
const std::map<std::string, std::set<std::string>, std::less<>> kGroupHubsToCome = {
    {"ZUQ3_VMF1", {"LIN_VIS_Vocal_Medial_Final_Filling_1"}},
};

/// A hub named for a game, which shows the blocked logo alone only while no game of that slug,
/// whatever its case, is registered. The list of games to come holds every such slug that the
/// pages name.
bool NamesAGameToCome(std::string_view type) {
  static const std::regex kSlug("(LIN|MAT|NAT|VIS|MUS|KIN|INTER|INTRA|Pets)_.+");
  if (!std::regex_match(std::string(type), kSlug)) return false;
  return std::ranges::none_of(Activities::All(), [&](const Activity* activity) {
    return AsciiLower(activity->slug) == AsciiLower(type);
  });
}

/// A hub that shows the blocked logo alone only while all its games are still to come.
bool AwaitsItsGames(std::string_view type) {
  if (NamesAGameToCome(type)) return true;
  const auto hub = kGroupHubsToCome.find(type);
  return hub != kGroupHubsToCome.end() &&
         std::ranges::none_of(hub->second, [](const std::string& slug) {
           return Activities::Find(slug) != nullptr;
         });
}

/// What a target put before the camera.
struct Brought {
  enum class Kind { Content, Hub, BareHub, BlockedLogo, Loading, Nothing } kind = Kind::Nothing;
  /// The activities of its hub's buttons.
  std::vector<std::string> games;
  /// The type of its hub.
  std::string hub;
  /// The names of its hub's buttons that show no picture.
  std::vector<std::string> blank;
};

std::string_view NameOf(Brought::Kind kind) {
  using enum Brought::Kind;
  static constexpr std::pair<Brought::Kind, std::string_view> kNames[] = {
      {Content, "content"},
      {Hub, "a hub"},
      {BareHub, "a bare hub"},
      {BlockedLogo, "a hub of the blocked logo alone"},
      {Loading, "a loading placeholder"},
      {Nothing, "nothing"}};
  return std::ranges::find(kNames, kind, &std::pair<Brought::Kind, std::string_view>::first)
      ->second;
}

class EveryPage : public testing::TestWithParam<Reading> {
 protected:
  EveryPage() { OpenOnTheShelf(app, GetParam()); }

  /// Shows the target alone, through the tracker, until what it brings has loaded.
  Brought Look(const std::string& target) {
    BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
    data.tqSlugAudioHub.clear();
    const Ref<Object> found = ShowUntilLoaded(app, target);
    if (!found) return {};
    const auto loading = [&] {
      const Ref<Object> loader = found->FindDeep("VisualLoader");
      return loader && loader->IsActive();
    };

    Brought brought;
    // A number's hub offers the number itself beside its games.
    bool number = false;
    std::vector<std::string> blank;
    for (const Ref<HubButtonInfo>& button : found->GetAllInChildren<HubButtonInfo>()) {
      const ActivityInfo& info = button->infoActivity;
      if (info.haveChallenge) brought.games.push_back(info.slugActivity);
      number = number || info.isAnNumberExp;
      const Ref<Object> logo = button->object->Parent()->Find("Logo");
      if (!logo || !logo->Get<MeshRenderer>()->SharedMaterial()->texture)
        blank.push_back(button->object->name);
    }
    if (const Ref<HubGeneration> hub = found->GetInChildren<HubGeneration>())
      brought.hub = hub->hubType;
    if (!brought.games.empty()) return {Brought::Kind::Hub, brought.games, brought.hub, blank};
    if (number) return {Brought::Kind::Content, {}, brought.hub, blank};
    if (!found->GetAllInChildren<HubButtonInfo>().empty())
      return {data.tqSlugAudioHub == "NOT_CONTENT_ACT" ? Brought::Kind::BareHub
                                                       : Brought::Kind::BlockedLogo,
              {},
              brought.hub};
    const Ref<Object> loader = found->FindDeep("VisualLoader");
    const bool drawn = std::ranges::any_of(found->Subtree(Search::Active), [&](Object* object) {
      if (loader && object->IsWithin(*loader)) return false;
      const std::optional<Rect> rect = SeenRect(*object);
      return rect && rect->size.x > 0 && rect->size.y > 0;
    });
    if (drawn) return {Brought::Kind::Content};
    return {loading() ? Brought::Kind::Loading : Brought::Kind::Nothing};
  }

  /// Taps the game's button on the hub, and comes back to the camera once the game opens.
  void Open(const std::string& target, const std::string& slug) {
    ShowTargets(app, {target});
    const std::string name = "HubButton_" + slug;
    // A hub of several buttons holds still once it has settled; then a button behind the companion
    // is reached by turning the page.
    app.Wait(2);
    bool tapped = false;
    for (const float turn : {0, 90, 180, 270}) {
      TurnTargets(app, turn);
      app.Wait(0.5f);
      const std::vector<Ref<Object>> seen = FindSeen(name);
      if (seen.empty()) continue;
      try {
        app.Tap(seen.back());
        tapped = true;
        break;
      } catch (const DriveError&) {
        continue;
      }
    }
    TurnTargets(app, 0);
    EXPECT_TRUE(tapped) << "the button of " << slug << " on " << target << " cannot be touched";
    const bool opened = app.WaitFor(
        [&] {
          return SceneFlow::Instance().challengePlayed == slug && Scenes::Current() != "Main";
        },
        10);
    EXPECT_TRUE(opened) << slug << " does not open from the hub of " << target;
    if (!opened) return LookAway(app);
    app.LoadScene("Main");
    OpenOnTheShelf(app, GetParam());
  }

  AppDriver app;
};

TEST_P(EveryPage, BringsAGameOrAScene) {
  std::map<Brought::Kind, int> counts;
  std::set<std::string> opened;
  for (const std::string& target : TargetsOfTheProduct()) {
    const Brought brought = Look(target);
    ++counts[brought.kind];
    EXPECT_EQ(brought.blank, std::vector<std::string>()) << "buttons with no picture on " << target;
    std::cout << fmt::format("[{}] {}: {} \"{}\" {}\n", NameOfReading({GetParam(), 0}), target,
                             NameOf(brought.kind), brought.hub, fmt::join(brought.games, " "));
    switch (brought.kind) {
      case Brought::Kind::Content:
      case Brought::Kind::BareHub:
        break;
      case Brought::Kind::Hub:
        for (const std::string& slug : brought.games)
          EXPECT_TRUE(Activities::Find(slug)) << target << " lists " << slug;
        break;
      case Brought::Kind::BlockedLogo:
        if (AwaitsItsGames(brought.hub)) break;
        ADD_FAILURE() << target << " brings " << NameOf(brought.kind) << ", of the type \""
                      << brought.hub << '"';
        break;
      case Brought::Kind::Loading:
      case Brought::Kind::Nothing:
        if (BringsNothingByDesign(GetParam().product, target)) break;
        ADD_FAILURE() << target << " brings " << NameOf(brought.kind);
        break;
    }
    LookAway(app);
    if (brought.kind != Brought::Kind::Hub) continue;
    for (const std::string& slug : brought.games) {
      if (!opened.insert(slug).second) continue;
      Open(target, slug);
    }
  }
  std::cout << fmt::format("[{}] totals:", NameOfReading({GetParam(), 0}));
  for (const auto& [kind, count] : counts)
    std::cout << fmt::format(" {} {},", NameOf(kind), count);
  std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shelf, EveryPage, testing::ValuesIn(Readings()), NameOfReading);

}  // namespace
}  // namespace brinko::drive
