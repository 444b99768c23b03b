/*
 * Turns the markers of one workbook into hub names, and opens a window with the activities of a
 * hub. HubOfMarker gives a name that ShowWindowsHubActivitiesDeeplink can look up in the catalogue
 * to fill a grid of cards. The window is built anew on each call and destroyed when it is closed.
 */
#include "menus/shelf/ui_windows_access_hub_activities_deeplink.h"

#include "core/brinko_info.h"
#include "core/records/access_info.h"
#include "core/texts.h"
#include "menus/shelf/activity_grid.h"
#include "platform/base/strings.h"
#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr std::pair<std::string_view, std::string_view> kHubsOfYWP3[] = {
    {"marker_cat", "PaintingCat"},
    {"marker_activity_log_balloons", "Balloons"},
    {"marker_activity_inter_help_others", "MagicWords"},
    {"marker_dog", "PaintingDog"},
    {"marker_activity_nat_recycling", "Recycle"},
    {"marker_activity_kin_tracing_shapes_ywp3", "TracingShapesYWP3"},
    {"marker_activity_log_counting", "Counting"},
};

// Joins the activities of all hubs with a matching type, in catalogue order, and keeps those
// enabled for the current language. An unknown name gives an empty list.
std::vector<ActivityInfo> ActivitiesInHub(const std::string& name) {
  const AccessInfo& catalogue = AccessInfo::Instance();
  // AddPlumario works on this local list, not on the catalogue's own.
  AccessInfo::Hubs hubs = catalogue.hubsTQ;
  catalogue.AddPlumario(hubs);
  std::vector<ActivityInfo> activities;
  for (const auto& hub : hubs) {
    if (!EqualsIgnoringAsciiCase(hub.type, name)) continue;
    std::ranges::copy_if(hub.activities, std::back_inserter(activities),
                         &ActivityInfo::EnableForCurrentLanguage);
  }
  return activities;
}

}  // namespace

std::string HubOfMarker(const std::string& book, const std::string& marker) {
  for (const auto& [name, hub] : kHubsOfYWP3) {
    // Case is ignored for the marker but not for the book: "MARKER_CAT" in "YWP3" gives
    // "PaintingCat", and in "ywp3" nothing.
    if (book == "YWP3" && EqualsIgnoringAsciiCase(marker, name)) return std::string(hub);
  }
  return {};
}

void ShowWindowsHubActivitiesDeeplink(Object& canvas, const std::string& hub) {
  using namespace theme;
  const bool tablet = BrinkoInfo::IsTablet();
  const Window window = AddWindow(canvas, "WindowHubActivities",
                                  {.spanX = tablet ? 0.7f : 0.85f, .spanY = tablet ? 0.58f : 0.6f});
  AddBadge(window.panel, "play", kGreen);
  AddLabel(window.panel, "Title", Texts::GetTextUI("ui_activities"),
           {.y = 1, .w = -20, .h = 20, .dy = -31}, kTitle);
  const ScrollView& view =
      ScrollView::AddTo(AddBox(window.panel, "Page", {.h = -52, .dy = -19}), kVertical);
  ActivityGrid& grid = view.content->Add<ActivityGrid>();
  grid.numCardByRow = tablet ? 3 : 2;
  // Both sides come from the width: a tablet window 500 wide has rows of 450 by 185.
  grid.rowSize = window.panel.Rect().Width() * Vec2(0.9f, tablet ? 0.37f : 0.5f);
  grid.Fill(ActivitiesInHub(hub));
  AddCloseButton(window.panel).onClick.Bind(window.object, &Object::Destroy);
  window.group.SetShown(true);
}

}  // namespace brinko
