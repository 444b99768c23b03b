/*
 * Runs the parents' menu from opening to closing. Build only attaches the components and waits for
 * the signal, and SetInitialProcess makes the window anew at each opening. Display and
 * DisplayCourse both go through BeginSection, which updates the title and the bar and clears the
 * body before a section is built in it. CloseMenu settles the shared state at once and leaves the
 * removal of the window to a task.
 */
#include "menus/parents/ui_menu_windows.h"

#include "backend/review_logs.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/childrens_controller.h"
#include "core/damage_notice.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "menus/parents/account/ui_menu_account_section.h"
#include "menus/parents/menu_rows.h"
#include "menus/parents/profiles/courses_section.h"
#include "menus/parents/profiles/profile_changes.h"
#include "menus/parents/profiles/profiles_section.h"
#include "menus/parents/progress/ui_menu_progress_section.h"
#include "menus/parents/rating/ui_menu_rating_section.h"
#include "menus/parents/ui_menu_bar.h"
#include "platform/storage/settings.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/brinko_screen_timer.h"
#include "shell/main_scene_link.h"
#include "shell/message_bar.h"
#include "shell/shared_windows.h"
#include "shell/ui_views_controller.h"
#include "shell/widgets/ui_focus_animation.h"

namespace brinko {
namespace {

using namespace theme;
using Section = UIMenuWindows::Section;

constexpr float kHeader = 46;
constexpr float kBar = 40;
constexpr int kNoticeSeconds = 8;

/// In the order of `Section`. The courses are not a screen of their own to the analytics.
constexpr std::string_view kScreenNames[] = {"progress", "profiles", "", "account"};

// The section's number picks the text. For progress the child's first name is joined to it, in
// front in English and behind in other languages. With no child playing, the caption of the tab
// serves as the title.
Text TitleOf(Section section) {
  const Text title = Texts::GetTextUI(fmt::format("mw_tst_{}", static_cast<int>(section)));
  if (section != Section::Progress) return title;
  if (!ChildrensController::HasChildPlaying()) return Texts::GetTextUI("mw_tsn_0");
  const Text name = ChildrensController::ChildPlaying().GetFirtsName();
  return Language::Is(LANGUAGE::EN) ? name + title : title + name;
}

}  // namespace

void UIMenuWindows::Build(Object& root) {
  UIMenuWindows& menu = root.Add<UIMenuWindows>();
  menu.profileChanges = root.Add<ProfileChanges>();
  menu.menuRatingSection = root.Add<UIMenuRatingSection>();
  MainSceneLink::Instance().menuOpening.Connect(menu, [&menu] { menu.SetInitialProcess(); });
}

void UIMenuWindows::SetInitialProcess() {
  // A window left from an earlier opening goes first, so that two never lie on top of each other.
  if (window) window->Destroy();
  window = AddPanel(*object, "CanvasUIMenu", {},
                    {.color = Lighter(kMist, 0.5f), .radius = 0, .shadow = false})
               .object;
  // Fills what the header and the bar leave: 46 + 40 = 86 off the height, and the centre moved by
  // (40 - 46) / 2 = -3, as the header is the taller.
  body = AddBox(*window, "Body", {.h = -kHeader - kBar, .dy = (kBar - kHeader) / 2});

  Object& header = *AddPanel(*window, "Header", {.y = 1, .h = kHeader, .dy = -kHeader / 2},
                             {.color = kPurple, .radius = 0})
                        .object;
  title = AddLabel(header, "Title", "", MenuRows::Between(10, 40, 22, -5),
                   {.size = 14, .color = kWhite, .font = kTitle.font, .align = TextAlign::Left});
  title->wrap = title->richText = false;
  AddIconButton(header, "ButtonClose", "close", {.x = 1, .w = 25, .h = 25, .dx = -20, .dy = -4},
                kWhite)
      .onClick.Bind(*this, &UIMenuWindows::CloseMenu);

  // The title and the bar must exist before Display, which writes to both.
  bar = UIMenuBar::AddTo(*this, {.y = 0, .h = kBar, .dy = kBar / 2});
  // The section survives the closing of the menu, so it opens again where it was left.
  Display(current);
  if (DamageNotice::Take()) {
    UIViewsController::DisplayErrorMsg(Texts::GetTextUI(DamageNotice::kText), true, false,
                                       kNoticeSeconds);
  }
}

// Everything in the old page is destroyed here, so nothing from it may be used after this call.
// The caller gets an empty box to build in.
Object& UIMenuWindows::BeginSection(Section section) {
  current = section;
  title->text = TitleOf(section);
  bar->Mark(section);
  // The courses have an empty name and are not logged.
  if (const std::string_view name = kScreenNames[static_cast<int>(section)]; !name.empty()) {
    BrinkoAnalytics::LogScreen(fmt::format("menu_{}_section", name));
    BrinkoAnalytics::LogScreenFB(fmt::format("{}_section", name));
  }
  body->DestroyChildren();
  return AddBox(*body, "Section");
}

// Progress and courses return early, so the rating question can come up by itself just in the
// profiles and the account.
void UIMenuWindows::Display(Section section) {
  Object& page = BeginSection(section);
  switch (section) {
    case Section::Progress:
      page.Add<UIMenuProgressSection>().BuildSection();
      return;
    case Section::Profiles:
      page.Add<ProfilesSection>().BuildSection(*this,
                                               ChildrensController::StoredChoice().course_id);
      break;
    case Section::Courses:
      page.Add<CoursesSection>().BuildSection(*this);
      return;
    case Section::Account:
      page.Add<UIMenuAccountSection>().BuildSection(*this);
      break;
  }
  menuRatingSection->TryLauch();
}

// Opens the profiles at the given course instead of the stored choice, and does not try the rating
// question.
void UIMenuWindows::DisplayCourse(std::string courseId) {
  BeginSection(Section::Profiles).Add<ProfilesSection>().BuildSection(*this, std::move(courseId));
}

void UIMenuWindows::CloseMenu() {
  CameraView& view = *MainSceneLink::Instance().view;
  // Lets the next opening of the menu make its own draw for the rating question.
  menuRatingSection->launched = false;
  // Happens at the first closing alone, since the flag is stored at once.
  if (Settings::GetInt(SettingKeys::FOCUS_B1PS) == 0) {
    Settings::SetInt(SettingKeys::FOCUS_B1PS, 1);
    view.focusButtonsParentsSection->Disable();
    view.ReviewFocusActivation();
  }
  // The flag is taken and cleared in one step, so a sync refreshes the view once and not at each
  // closing.
  if (std::exchange(BrinkoInfo::Instance().haveSyncro, false)) view.ChangeUIDataChildren();
  UIViewsController::CleanMessage();
  BrinkoReminderPlayTracking::Shared().beginPlayReminder = true;
  BrinkoReviewLogs::ResetCounterReviewInternet();
  BrinkoScreenTimer::Play();
  Run(HideCanvasMenu());
  BrinkoAnalytics::LogScreen("camera_mode");
}

Task UIMenuWindows::HideCanvasMenu() {
  // The close button is part of the window, so the frame's wait lets its touch finish before the
  // window is destroyed.
  co_await NextFrame();
  const MainSceneLink& link = MainSceneLink::Instance();
  window->Destroy();
  link.parents->HideMenu();
  BrinkoInfo::ActiveTracker(true);

  // The shelf is shown again only when the display mode differs from the lastMode held by the
  // parents' link.
  if (AppModes::Instance().ARDisplay == link.parents->lastMode) co_return;
  if (AppModes::IsMorviMode()) link.shelf->DisplayShelfProductsMorvi();
  if (AppModes::IsTqMode()) link.shelf->DisplayShelfProductsTQ();
}

}  // namespace brinko
