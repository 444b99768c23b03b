/*
 * Builds the account tab as one list of a header card, modes, settings and further links, and
 * keeps two parts of it current. The rows are touchable cards from the helpers below, which play a
 * click and then run the row's action. The filled points follow modeChanged, and the title of the
 * sync row follows the end of a sync chain. BuildSection connects both after the rows exist,
 * because the handlers use the points and the label that the rows fill in.
 */
#include "menus/parents/account/ui_menu_account_section.h"

#include "backend/sync_chain.h"
#include "content/content_lookup.h"
#include "core/app_modes.h"
#include "core/app_version.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "menus/parents/account/account_actions.h"
#include "menus/parents/account/account_header.h"
#include "menus/parents/menu_rows.h"
#include "menus/parents/rating/ui_menu_rating_section.h"
#include "menus/parents/ui_menu_windows.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/settings.h"
#include "shell/brinko_screen_timer.h"
#include "shell/main_scene_link.h"
#include "shell/shared_windows.h"

namespace brinko {
namespace {

using namespace theme;
using namespace UIViewsController;
using MenuRows::AtLeft;
using MenuRows::AtRight;
using MenuRows::Between;
using Texts::GetTextUI;
using Action = std::function<void()>;

constexpr int kOn = 1;
// The one value that reads as off. A switch shows any other stored number as on.
constexpr int kOff = 2;

struct Mode {
  APPTYPE type;
  /// Of its picture and of its texts.
  std::string_view name;
};

// Also the order of the rows. The name "books" leads to the texts "ui_account_books" and
// "ui_account_books_desc" and to the picture "UI/Modes/books".
constexpr Mode kModes[] = {
    {APPTYPE::BRINKO, "cubes"}, {APPTYPE::TQ, "books"}, {APPTYPE::MORVI, "art"}};

// The audio source sits on the list, is made at the first touch and is shared by the rows.
void PlayTouchEffect(Object& list) {
  list.GetOrAdd<AudioSource>().PlayOneShot(LoadBuiltIn<AudioClip>("Sounds/Effects/effect_click"));
}

Object& AddTouchable(Object& list, const std::string& name, float height, Action action) {
  Object& item = MenuRows::AddCard(list, "Item" + name, height);
  // The handler keeps a reference to the list, which is the item's parent and so has to live as
  // long as the item. The sound starts before the action, since an action may lead to another
  // scene.
  item.Add<Button>().onClick.Connect([&list, action = std::move(action)] {
    PlayTouchEffect(list);
    action();
  });
  return item;
}

/// One line; gives its title.
Label& AddItem(Object& list, const std::string& name, std::string_view icon, std::string_view key,
               Action action, Color color = kBlue) {
  Object& item = AddTouchable(list, name, 26, std::move(action));
  AddIcon(item, icon, AtLeft(16, 15), color);
  AddIcon(item, "next", AtRight(11, 9), kSoftInk);
  return AddLabel(item, "Text", GetTextUI(key), Between(31, 19, -4),
                  {.size = 9.5f, .align = TextAlign::Left});
}

/// A title over a description, with room for a picture at the left and a control at the right.
Object& AddExtendedItem(Object& list, const std::string& name, const std::string& key,
                        Action action) {
  Object& item = AddTouchable(list, name, 42, std::move(action));
  LabelStyle title = MenuRows::kName;
  title.size = 9.5f;
  // In a card 42 high with its centre at 0, the title takes 3.5 to 17.5 and the description -17.5
  // to 3.5, so they meet without overlapping. A change to one height or offset needs a matching
  // change to the other.
  AddLabel(item, "Text", GetTextUI(key), Between(31, 38, 14, 10.5f), title).wrap = false;
  AddLabel(item, "Description", GetTextUI(key + "_desc"), Between(31, 38, 21, -7),
           MenuRows::kDetail);
  return item;
}

Toggle& AddSettingSwitch(Object& item, std::string_view icon, const char* setting) {
  AddIcon(item, icon, AtLeft(16, 15), kBlue);
  Toggle& toggle = AddSwitch(item, "Switch", {.x = 1, .w = 29, .h = 17, .dx = -21});
  // Shows the stored value without raising a change. The handler is connected afterwards, so
  // building the row neither clicks nor writes the setting.
  toggle.SetOnSilently(Settings::GetInt(setting) != kOff);
  toggle.onValueChanged.Connect([&item, setting](bool on) {
    // The item's parent is the list, which holds the shared audio source.
    PlayTouchEffect(*item.Parent());
    Settings::SetInt(setting, on ? kOn : kOff);
  });
  return toggle;
}

}  // namespace

void UIMenuAccountSection::BuildSection(UIMenuWindows& menu) {
  Object& list = MenuRows::AddList(*object);
  AddAccountHeader(list);
  AddModes(list);
  AddSettings(list);
  AddMoreInfo(list, menu);

  // The signals tell only of later changes, so each refresh is also called once here to show the
  // present state.
  ReviewCurrentModeAR();
  MainSceneLink::Instance().modeChanged.Connect(*this, [this] { ReviewCurrentModeAR(); });
  RefreshButtonSynchronization();
  SyncChain::Instance().ended.Connect(
      *this, [this](SyncOrigin, SyncEnd) { RefreshButtonSynchronization(); });
}

void UIMenuAccountSection::AddModes(Object& list) {
  MenuRows::AddHeading(list, GetTextUI("ui_account_modes"));
  for (const auto& [type, name] : kModes) {
    // A school gets no such row and therefore no entry in points.
    if (type == APPTYPE::MORVI && DataController::IsASchool()) continue;
    Object& item = AddExtendedItem(list, "Mode" + NameOf(type), fmt::format("ui_account_{}", name),
                                   [this, type] { TouchMode(type); });
    AddPicture(item, "Icon", Picture(fmt::format("UI/Modes/{}", name)), AtLeft(16, 22));
    Object& ring = AddBox(item, "PointSelector", AtRight(17, 16));
    AddBorder(ring, kBlue, kRound);
    // The ring is always drawn. Only the filled panel inside it, 6 units smaller each way, is
    // kept, for ReviewCurrentModeAR to turn on and off.
    points[type] = AddPanel(ring, "Filled", {.w = -6, .h = -6},
                            {.color = kBlue, .radius = kRound, .shadow = false})
                       .object;
  }
}

void UIMenuAccountSection::AddSettings(Object& list) {
  const bool parent = DataController::IsAParent();
  MenuRows::AddHeading(list, GetTextUI("ui_account_settings"));
  // This label has to be set before RefreshButtonSynchronization runs, which writes to it without
  // a check. The text given here is provisional, as BuildSection refreshes it once the rows are
  // done.
  textSynchronization =
      AddItem(list, "Synchro", "replay", "ui_data_synchro_done", AccountActions::SynchronizeData);

  Object& breaks =
      AddExtendedItem(list, "BreakTime", "ui_account_break", ShowWindowsSetTimerToPlay);
  // This handler joins the one that AddSettingSwitch connected, so a change is stored and also
  // starts or stops the timer. A touch on the rest of the row opens the timer's window instead.
  AddSettingSwitch(breaks, "clock", SettingKeys::BREAK_TIME_ACTIVED)
      .onValueChanged.Connect(
          [](bool on) { on ? BrinkoScreenTimer::Play() : BrinkoScreenTimer::Stop(); });
  if (AppModes::Instance().appType != APPTYPE::TQ) {
    // The row's own action is empty because the switch that it should flip doesn't exist yet. The
    // handler that flips it is connected two steps later, which makes the whole row work as the
    // switch.
    Object& item = AddExtendedItem(list, "ContinueActivity", "ui_account_continue", [] {});
    Toggle& toggle = AddSettingSwitch(item, "play", SettingKeys::CONTINUE_ACTIVITY_ACTIVED);
    item.Get<Button>()->onClick.Connect([&toggle] { toggle.SetOn(!toggle.IsOn()); });
  }

  AddItem(list, "Content", "download", "ui_account_content", AccountActions::OpenContent);
  if (parent) AddItem(list, "Language", "speaker", "ui_account_language", ShowWindowsLangSelector);
  AddItem(list, "Country", "globe", "ui_account_country", ShowWindowsCountrySelector);
  if (parent) AddItem(list, "Role", "person", "ui_account_role", ShowWindowsRoleSelector);
  if (DataController::Instance().isEnabledMessaging) {
    AddItem(list, "Notifications", "mail", "ui_account_notifications", ShowWindowsNotifications);
  }
}

void UIMenuAccountSection::AddMoreInfo(Object& list, UIMenuWindows& menu) {
  MenuRows::AddHeading(list, GetTextUI("ui_account_more"));
  AddItem(list, "Tutorial", "info", "ui_account_tutorial", AccountActions::SeeTutorial);
  AddItem(list, "FAQ", "question", "ui_account_faq", AccountActions::OpenFAQ);
  if (!UIMenuRatingSection::DisabledUser()) {
    // Asked again at the touch, since the answer may have changed after the row was built.
    AddItem(list, "RateApp", "star", "ui_account_rate", [&menu] {
      if (!UIMenuRatingSection::DisabledUser()) menu.menuRatingSection->ShowWindowsRate();
    });
  }
  AddItem(list, "Logout", "back", "ui_account_logout", AccountActions::LogoutUser, kRed);
  MenuRows::AddNote(list, "ui_account_version", 1).text += fmt::format(" - {}", kAppVersion);
}

void UIMenuAccountSection::TouchMode(APPTYPE type) {
  ARModes& modes = *MainSceneLink::Instance().modes;
  // The flag and the cleared tab come before the mode is enabled, so that whatever the switch sets
  // off already finds them. The points aren't touched here; they follow from modeChanged.
  modes.fromSelectorModeARSection = true;
  MainSceneLink::Instance().tab.reset();
  if (type == APPTYPE::TQ) {
    modes.EnableModeBook(false);
  } else if (type == APPTYPE::MORVI) {
    modes.EnableModeMorvi();
  } else {
    modes.EnableModeCube();
  }
  BrinkoInfo::Instance().openedCameraFistTime = true;
}

// The map's keys are distinct, so at most one point is lit. If the current type has no row, all of
// them are dark.
void UIMenuAccountSection::ReviewCurrentModeAR() {
  for (const auto& [type, point] : points) {
    point->SetActive(type == AppModes::Instance().appType);
  }
}

// Reads the queue afresh and ignores how the chain ended, so a sync that left logs behind still
// shows that one is needed.
void UIMenuAccountSection::RefreshButtonSynchronization() {
  textSynchronization->text =
      GetTextUI(LogQueue::HaveLogs() ? "ui_data_synchro_need" : "ui_data_synchro_done");
}

}  // namespace brinko
