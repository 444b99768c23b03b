/*
 * Shows who can play and stores who does, from a parent's children or the students of one course.
 * The rows are thrown away and built anew whenever `ProfileChanges` emits `changed`, and
 * `MarkPlaying` then restores the mark from the stored choice. A touch on a row stores the choice,
 * refreshes the main scene and the screen timer, and moves the mark without a rebuild.
 */
#include "menus/parents/profiles/profiles_section.h"

#include "core/brinko_info.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/texts.h"
#include "menus/parents/menu_rows.h"
#include "menus/parents/profiles/add_profile_window.h"
#include "menus/parents/profiles/profile_changes.h"
#include "menus/parents/profiles/ui_menu_avatar_profile_field.h"
#include "menus/parents/ui_menu_windows.h"
#include "shell/brinko_screen_timer.h"
#include "shell/main_scene_link.h"
#include "shell/ui_views_controller.h"

namespace brinko {
namespace {

using namespace theme;
using Row = UIMenuAvatarProfileField;

constexpr int kMostProfiles = 3;

}  // namespace

void ProfilesSection::BuildSection(UIMenuWindows& owner, std::string courseId) {
  menu = owner;
  idCourseSelected = std::move(courseId);
  // Made once and kept: a reset empties the list but leaves its object, so it must exist before
  // the first reset below.
  list = MenuRows::AddList(*object);
  menu->profileChanges->changed.Connect(*this, [this] { ResetAvatarsProfilesFields(); });
  ResetAvatarsProfilesFields();
}

void ProfilesSection::ResetAvatarsProfilesFields() {
  list->DestroyChildren();
  DataController::IsASchool() ? SetAvatarsProfilesFieldsSchool() : SetAvatarsProfilesFieldsParent();
  // Must follow the filling, since new rows do not yet know who plays.
  MarkPlaying();
}

void ProfilesSection::SetAvatarsProfilesFieldsParent() {
  const std::vector<Children>& family = DataController::Instance().parent.childrens;
  MenuRows::AddHeading(*list, Texts::GetTextUI("ui_who_plays"));
  for (const Children& child : family) {
    Row::AddChild(*list, child, *menu)
        .object->Get<Button>()
        ->onClick.Bind(*this, &ProfilesSection::SelectChildren, child.id);
  }
  // With two children the button to add one is still there; with three it is not.
  if (Count(family) >= kMostProfiles) return;
  MenuRows::AddButton(*list, "ButtonAddProfile", "mw_tb_1", kGreen)
      .onClick.Bind(*this, &ProfilesSection::DisplayWindowAddNewProfileChildren);
}

void ProfilesSection::SetAvatarsProfilesFieldsSchool() {
  // Null when the id matches no course. The heading and the button back to the courses are built
  // all the same, so that another course can be chosen, and the note below serves for a missing
  // course as well as an empty one.
  const SchoolCourse* course = DataController::Instance().school.GetCourse(idCourseSelected);
  Object& lash = AddBox(*list, "LashCourse", {.w = 1, .h = 32});
  AddLabel(lash, "Word", Texts::GetTextUI("ui_course"), MenuRows::Between(3, 70, 11, 9),
           MenuRows::kDetail);
  AddLabel(lash, "Name", course ? course->name : "", MenuRows::Between(3, 70, 17, -4),
           MenuRows::kName)
      .richText = false;
  AddButton(lash, "ButtonCourses", Texts::GetTextUI("mw_tst_2"),
            {.x = 1, .w = 64, .h = 23, .dx = -33, .dy = 1}, kBlue)
      .button.onClick.Bind(menu, &UIMenuWindows::Display, UIMenuWindows::Section::Courses);

  if (!course || course->children.empty()) {
    MenuRows::AddNote(*list, "ui_course_without_students", 3);
    return;
  }
  int number = 0;
  // The students are numbered from 1, in the order in which the course holds them.
  for (const Children& student : course->children) {
    Row::AddStudent(*list, student, ++number)
        .object->Get<Button>()
        ->onClick.Bind(*this, &ProfilesSection::SelectChildren, student.id);
  }
}

void ProfilesSection::SelectChildren(std::string childId) {
  // Null when no level holds the course, so the level's id is read only after a check.
  const SchoolLevel* level = DataController::Instance().school.GetLevelOfCourse(idCourseSelected);
  // Stored first, because `MarkPlaying` reads the choice back at the end.
  ChildrensController::StoreChoice({level ? level->id : "", idCourseSelected, std::move(childId)});
  MainSceneLink::Instance().view->ChangeUIDataChildren();
  BrinkoScreenTimer::LoadChildTimes();
  MarkPlaying();
}

void ProfilesSection::MarkPlaying() {
  const std::string playing = ChildrensController::StoredChoice().child_id;
  // Each row is told, so the old mark goes as the new one comes. If the stored child is not in
  // this list, no row is marked.
  for (const Ref<Row>& row : list->GetAllInChildren<Row>()) {
    row->ShowPlaying(playing);
  }
}

Task ProfilesSection::DisplayWindowAddNewProfileChildren() {
  // Without a connection the form does not open at all. `ProfileChanges` asks again when the form
  // is sent, since the connection can be lost while it is being filled in.
  const bool connected = co_await BrinkoInfo::CheckInternetConnection(true);
  UIViewsController::HideWindowsLoading();
  connected ? AddProfileWindow::Show(*menu) : UIViewsController::PlayNeedInternet();
}

}  // namespace brinko
