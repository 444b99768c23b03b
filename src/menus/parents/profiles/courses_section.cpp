/*
 * Lists the school's levels and courses as cards and, on a touch, opens the chosen course through
 * the menu. The course of the stored choice starts out marked; a touch moves the mark, waits half
 * a second so that it can be seen, and then passes on the course id. The first touch uses up
 * `enableTouch`, which is not set again here.
 */
#include "menus/parents/profiles/courses_section.h"

#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/texts.h"
#include "menus/parents/menu_rows.h"
#include "menus/parents/ui_menu_windows.h"

namespace brinko {

using namespace theme;

void CoursesSection::BuildSection(UIMenuWindows& owner) {
  menu = owner;
  Object& list = MenuRows::AddList(*object);
  for (const SchoolLevel& level : DataController::Instance().school.levels) {
    MenuRows::AddHeading(list, Texts::GetTextUI("ui_level") + " " + level.name).richText = false;
    if (level.courses.empty()) MenuRows::AddNote(list, "ui_level_without_courses", 1);
    for (const SchoolCourse& course : level.courses) {
      AddCourse(list, course);
    }
  }
}

void CoursesSection::AddCourse(Object& list, const SchoolCourse& course) {
  using namespace MenuRows;
  Object& row = MenuRows::AddCard(list, "Course_" + course.name, 36);
  AddPicture(row, "Icon", Picture("UI/Menu/course"), AtLeft(19, 24));
  AddLabel(row, "Word", Texts::GetTextUI("ui_course"), Between(37, 24, 11, 7), kDetail);
  AddLabel(row, "Name", course.name, Between(37, 24, 15, -5), kName).richText = false;
  AddIcon(row, "next", AtRight(13, 12), kSoftInk);

  const Ref<Image> edge = AddBorder(row, kMist, 8, 2);
  const bool inUse = course.id == ChildrensController::StoredChoice().course_id;
  MarkInUse(*edge, inUse);
  // Kept so that a touch on another course can clear this mark.
  if (inUse) markedEdge = edge;
  row.Add<Button>().onClick.Bind(*this, &CoursesSection::SelectCourse, course.id, edge);
}

Task CoursesSection::SelectCourse(std::string courseId, Ref<Image> edge) {
  // Reads and clears the flag in one step, so a second touch during the wait ends here.
  if (!std::exchange(enableTouch, false)) co_return;
  // Cleared before the new mark is set: when the marked course is touched again both are the same
  // edge, and the other order would leave it unmarked.
  if (markedEdge) MenuRows::MarkInUse(*markedEdge, false);
  MenuRows::MarkInUse(*edge, true);
  co_await Seconds(0.5f);
  menu->DisplayCourse(std::move(courseId));
}

}  // namespace brinko
