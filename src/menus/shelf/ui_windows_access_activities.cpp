/*
 * Builds a window with up to four tabs, fills them from the catalogue and remembers how far the
 * card lists were scrolled. AddTo makes the whole tree once; each showing then picks the tabs for
 * this account, fills the card lists, lays out the headers and selects the first tab. The selected
 * tab lives in MainSceneLink, where an empty value means that none is selected yet. Cards are
 * filled on every showing, while experiences and resources are built when their tab is selected.
 * LateUpdate keeps copying the scroll position into a service, from which the next filling
 * restores it.
 */
#include "menus/shelf/ui_windows_access_activities.h"

#include "backend/rest_user.h"
#include "behaviours/i18n_text.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/local_files.h"
#include "core/setting_keys.h"
#include "menus/shelf/activity_grid.h"
#include "menus/shelf/activity_lists.h"
#include "menus/shelf/more_info_panel.h"
#include "menus/shelf/ui_access_experience_element.h"
#include "menus/shelf/ui_access_resource_element.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/settings.h"
#include "platform/ui/scrollbar.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/brinko_screen_timer.h"
#include "shell/message_bar.h"
#include "shell/widgets/ui_focus_animation.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;
using Tab = MainSceneLink::Tab;
using Self = UIWindowsAccessActivities;

struct Measures {
  /// As shares of the screen.
  Vec2 window;
  int numCardByRow;
  /// These are shares of the window's width.
  float circle;
  // Width and height of a row of cards. Both are multiplied by the window's width, so a row keeps
  // its proportions whatever the window's height.
  Vec2 row;
  float moreInfo;
};

// On a phone canvas 400 units wide the window is 340 wide, its circle 102, and a row of two cards
// 299.2 by 170.
constexpr Measures kPhone{{0.85f, 0.7f}, 2, 0.3f, {0.88f, 0.5f}, 0.9f};
constexpr Measures kTablet{{0.7f, 0.68f}, 3, 0.2f, {0.9f, 0.37f}, 0.7f};
constexpr float kHeaderHeight = 22;

struct TabFacts {
  Tab tab;
  std::string_view name;
  std::string_view titleKey;
};

// AddPage looks a tab up here by its number, so the rows must stand in the order of the enum's
// values.
constexpr TabFacts kTabs[] = {{Tab::Activities, "Activities", "ui_activities"},
                              {Tab::Books, "Books", "ui_books"},
                              {Tab::Experiences, "Experiences", "ui_experiences"},
                              {Tab::Resources, "Resources", "ui_resources"}};

/// How far down each tab's list was scrolled, which outlives the main scene.
struct Places final : Service {
  // Indexed by the tab's number. Zero is the top of the list, where a tab starts that was never
  // scrolled.
  std::array<float, 4> offsets{};
};

float& PlaceOf(Tab tab) {
  return World::Get<Places>().offsets[static_cast<size_t>(tab)];
}

const Measures& MeasuresOfScreen() {
  return BrinkoInfo::IsTablet() ? kTablet : kPhone;
}

/// A list of hundreds of cards is too long to cross by swipes alone.
Scrollbar& AddScrollbar(Object& page) {
  Object& track = AddBox(page, "Scrollbar", {.x = 1, .w = 9, .h = -22, .dx = -5});
  track.Add<Image>(kClear);
  AddPanel(track, "Track", {.w = 3}, {.color = kMist, .radius = kRound, .shadow = false});
  Scrollbar& bar = track.Add<Scrollbar>();
  bar.handle = AddBox(track, "Handle");
  // Longer than the handle, which a long list shrinks to a speck.
  Image& knob = AddPanel(*bar.handle, "Knob", {.w = 5},
                         {.color = Lighter(kPurple, 0.4f), .radius = kRound, .shadow = false});
  knob.object->Rect().SetSizeDelta(Units({5, 14}));
  return bar;
}

}  // namespace

Self& Self::AddTo(Object& canvas) {
  // The circle, the rows and the info panel are all measured from windowSize, so it has to be set
  // before any of them is made.
  const Measures& measures = MeasuresOfScreen();
  const Window frame = AddWindow(canvas, "WindowActivities");
  Self& window = frame.object.Add<Self>();
  window.canvasGroup = frame.group;
  window.windowSize = canvas.Rect().Size() * measures.window;
  frame.panel.Rect().SetSize(window.windowSize);

  const float sizeCircle = window.windowSize.x * measures.circle;
  AddBadge(frame.panel, "play", kGreen).object->Rect().SetSize(Vec2(sizeCircle));
  // With a circle of 100 units the tab headers start 56 below the panel's top. The pages start
  // another 26 layout units down: 22 for the header and a gap of 4.
  const float headerTop = 0.56f * sizeCircle;
  window.header = AddBox(frame.panel, "Header", {.y = 1, .w = -12, .h = kHeaderHeight});
  window.header->Rect().SetPivot({0.5f, 1}).SetAnchoredPosition({0, -headerTop});
  for (const TabFacts& facts : kTabs) {
    window.AddPage(facts.tab, frame.panel, headerTop + Units(kHeaderHeight + 4));
  }
  // Only these two tabs get a grid of cards, and BuildSection relies on finding one, so it must
  // not be called for the others.
  for (const Tab tab : {Tab::Activities, Tab::Books}) {
    ActivityGrid& grid = window.Content(tab).Add<ActivityGrid>();
    grid.numCardByRow = measures.numCardByRow;
    grid.rowSize = window.windowSize.x * measures.row;
  }
  window.textAdviceNeedResources = AddLabel(*window.PageOf(Tab::Resources).view->object,
                                            "AdviceNeedResources", "", {.w = -28, .h = 60})
                                       .object;
  window.textAdviceNeedResources->Add<I18nText>("ui_access_need_resources");
  window.textAdviceNeedResources->SetActive(false);
  AddCloseButton(frame.panel).onClick.Bind(window, &Self::HideWindowsAccessActivities);
  window.moreInfo = MoreInfoPanel::AddTo(frame.object, window.windowSize.x * measures.moreInfo);
  return window;
}

// Makes one tab's header button and scrolling page and keeps them in the slot of the tab's number.
// The page starts inactive and appears when ShowContent selects it.
void Self::AddPage(Tab tab, Object& panel, float top) {
  const std::string name(kTabs[static_cast<size_t>(tab)].name);
  Page& page = pages[static_cast<size_t>(tab)];
  page.header = AddPanel(*header, "Tab" + name, {}, {.radius = 8, .shadow = false});
  page.title = AddLabel(*page.header->object, "Text", "", {.w = -4, .h = 12},
                        {.size = 8, .font = Typeface::PrintBold});
  page.header->object->Add<Button>().onClick.Bind(*this, &Self::ShowContent, tab);

  Object& area = AddBox(panel, "Page" + name);
  area.Rect().SetOffsets({0, Units(7.0f)}, {0, -top});
  page.view = ScrollView::AddTo(area, kVertical);
  page.view->scrollbar = AddScrollbar(area);
  area.SetActive(false);
}

bool Self::IsShown() const {
  return canvasGroup->blocksTouches;
}

Object& Self::Content(Tab tab) const {
  return *PageOf(tab).view->content;
}

void Self::ShowWindowsAccessActivities() {
  BrinkoAnalytics::LogScreen("windows_activities");
  BrinkoAnalytics::LogScreenFB("book_windows");
  UIViewsController::OnlyHideMsgBarAR();
  // The setting is 0 until the window is first opened. From then on this block is skipped, so the
  // focus buttons are disabled here just once.
  if (Settings::GetInt(SettingKeys::FOCUS_B2WA) == 0) {
    Settings::SetInt(SettingKeys::FOCUS_B2WA, 1);
    CameraView& view = *MainSceneLink::Instance().view;
    view.focusButtonsWindowsActivities->Disable();
    view.ReviewFocusActivation();
  }
  BrinkoInfo::ActiveTracker(false);
  BrinkoReminderPlayTracking::StopReminderByObservingUI();
  BrinkoScreenTimer::Stop();
  canvasGroup->SetShown(true);

  const ARDISPLAY display = AppModes::Instance().ARDisplay;
  // An empty optional differs from every mode, so the first showing clears this tab too. Later it
  // is cleared only after the display mode has changed, so that one mode's experiences do not
  // linger in another.
  if (std::exchange(lastModeUser, display) != display) Content(Tab::Experiences).DestroyChildren();

  const std::vector<Tab> tabs = OfferedTabs();
  const AccessInfo& catalogue = AccessInfo::Instance();
  const bool art = DataController::IsAParent() && AppModes::Instance().appType == APPTYPE::MORVI;
  for (const Tab tab : tabs) {
    if (tab == Tab::Books) BuildSection(tab, ActivityLists::OfWorkbooks(catalogue));
    if (tab != Tab::Activities) continue;
    BuildSection(tab,
                 art ? ActivityLists::OfArtProducts(catalogue) : ActivityLists::OfCubes(catalogue));
  }
  ShowTabs(tabs);
  // ShowContent does nothing for a tab that is already selected. Without this reset, reopening on
  // the same tab would leave its resources or experiences unbuilt.
  ResetParametersViewsON();
  ShowContent(tabs.front());
  Run(RefreshFileResources());
}

// Starts the tracker, the play reminder and the screen timer again, which showing had stopped. The
// pages stay built, and LateUpdate no longer records their position.
void Self::HideWindowsAccessActivities() {
  BrinkoInfo::ActiveTracker(true);
  BrinkoReminderPlayTracking::Shared().observingUI = false;
  BrinkoReminderPlayTracking::Shared().beginPlayReminder = true;
  BrinkoScreenTimer::Play();
  canvasGroup->SetShown(false);
}

// Only parents get experiences and only children get books. Every list ends with the resources, so
// it is never empty and its first element can be selected.
std::vector<Tab> Self::OfferedTabs() {
  using enum MainSceneLink::Tab;
  if (DataController::IsAParent()) {
    const APPTYPE type = AppModes::Instance().appType;
    if (type == APPTYPE::BRINKO) return {Activities, Experiences, Resources};
    return {type == APPTYPE::MORVI ? Activities : Experiences, Resources};
  }
  if (Language::Is(LANGUAGE::EN)) return {Activities, Resources};
  if (AppModes::IsTqMode()) return {Books, Activities, Resources};
  return {Activities, Books, Resources};
}

void Self::ShowTabs(const std::vector<Tab>& tabs) {
  for (const TabFacts& facts : kTabs) {
    const Page& page = PageOf(facts.tab);
    const auto place = std::ranges::find(tabs, facts.tab);
    page.header->object->SetActive(place != tabs.end());
    // Three tabs each take a third of the header, centred at 1/6, 1/2 and 5/6. A tab that is not
    // offered gets a place past the right edge, but it is inactive.
    const float share = 1.0f / tabs.size();
    PlaceAt(*page.header->object,
            {.x = share * (place - tabs.begin() + 0.5f), .w = -2, .spanX = share});
    const bool cubes = facts.tab == Tab::Activities && !DataController::IsAParent();
    page.title->text = Texts::GetTextUI(cubes ? "ui_cubes" : facts.titleKey);
  }
}

void Self::ShowContent(Tab tab) {
  // Stores the new tab and compares it with the old one in one step, so a second tap on the
  // selected header rebuilds nothing.
  if (std::exchange(MainSceneLink::Instance().tab, tab) == tab) return;
  for (const TabFacts& facts : kTabs) {
    const Page& page = PageOf(facts.tab);
    const bool selected = facts.tab == tab;
    page.header->color = selected ? kPurple : Lighter(kPurple, 0.86f);
    page.title->color = TextOn(page.header->color);
    page.view->object->SetActive(selected);
  }
  if (tab == Tab::Experiences) BuildExperiencesSection(*this, Content(tab));
  if (tab == Tab::Resources) RebuildResources();
}

void Self::BuildSection(Tab tab, const std::vector<ActivityInfo>& activities) {
  Object& content = Content(tab);
  content.Get<ActivityGrid>()->Fill(activities);
  // How far the list can scroll. Content of 900 units in a view of 600 leaves 300, so a remembered
  // 450 becomes 300. Content shorter than the view gives a negative number, which is raised to 0
  // because clamp needs its bounds in order.
  const float room = content.Rect().Height() - content.Parent()->Rect().Height();
  content.Rect().SetAnchoredPosition({0, std::clamp(PlaceOf(tab), 0.0f, std::max(room, 0.0f))});
  // Lets the grid follow the new position at once instead of waiting for its next turn.
  content.Get<ActivityGrid>()->LateUpdate();
}

void Self::LateUpdate() {
  const std::optional<Tab> tab = MainSceneLink::Instance().tab;
  if (!IsShown() || (tab != Tab::Activities && tab != Tab::Books)) return;
  PlaceOf(*tab) = Content(*tab).Rect().AnchoredPosition().y;
}

// Empties the page first, since it is built again on every selection and after a download, and the
// entries would otherwise pile up.
void Self::RebuildResources() {
  Object& content = Content(Tab::Resources);
  content.DestroyChildren();
  BuildResourcesSection(content);
}

Task Self::RefreshFileResources() {
  if (BrinkoInfo::CheckInternetFast(false, true)) {
    REST_User::Instance().UseLoader(false);
    const RestResult result = co_await REST_User::Instance().GetJsonFileResource();
    // The tab is read again because it may have changed during the wait. Other tabs need nothing,
    // as selecting the resources rebuilds them anyway.
    if (result.Ok() && MainSceneLink::Instance().tab == Tab::Resources) RebuildResources();
  }
  // Reached with or without a connection: the advice depends only on whether the resources can be
  // loaded from local files.
  textAdviceNeedResources->SetActive(!LocalFiles::LoadJsonFileResources());
}

}  // namespace brinko
