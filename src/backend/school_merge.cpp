/*
 * Builds a new school tree from the backend's lists, borrowing from the stored tree what a list
 * does not carry. The constructor takes the levels, then courses are reviewed per level and
 * students per course, in that order, since a course must be in the tree before its students can
 * be. `Commit` compares both trees to arrange the folders, and then replaces the stored one.
 */
#include "backend/school_merge.h"

#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/records/find_by.h"

namespace brinko {
namespace {

School& Stored() {
  return DataController::Instance().school;
}

template <class Record>
void SortByCreation(std::vector<Record>& records) {
  // Stable, so records with equal dates keep the order in which the backend listed them.
  std::ranges::stable_sort(records, {}, &Record::created_at);
}

const SchoolChildLocation* PlaceOf(const std::vector<SchoolChildLocation>& places,
                                   std::string_view childId) {
  return FindBy(places, &SchoolChildLocation::child_id, childId);
}

}  // namespace

SchoolMerge::SchoolMerge(std::vector<SchoolLevel> levels) : tree{std::move(levels)} {
  for (SchoolLevel& level : tree.levels) {
    level.courses.clear();
    if (const SchoolLevel* stored = FindById(Stored().levels, level.id)) {
      level.created_at = stored->created_at;
      level.courses = stored->courses;
    }
  }
  SortByCreation(tree.levels);
}

void SchoolMerge::ReviewCoursesLevelSchool(std::string_view levelId,
                                           std::vector<SchoolCourse> courses) {
  for (SchoolCourse& course : courses) {
    course.level_id = levelId;
    course.children.clear();
    // Searched by course id alone, so a course that changed level still finds its stored students.
    if (const SchoolCourse* stored = Stored().GetCourse(course.id)) {
      course.created_at = stored->created_at;
      course.children = stored->children;
    }
  }
  SortByCreation(courses);
  for (const SchoolCourse& course : courses)
    courseToFill.push_back(course.id);

  for (SchoolLevel& level : tree.levels) {
    // Taken out of every level first, so a course that moved from level A to B does not stay in A
    // as well. The reviewed level then gets the new list whole, which drops the courses it no
    // longer names.
    std::erase_if(level.courses,
                  [&](const SchoolCourse& old) { return FindById(courses, old.id); });
    if (level.id == levelId) level.courses = courses;
  }
}

void SchoolMerge::ReviewChildrenCourses(std::string_view courseId, std::vector<Children> students) {
  for (Children& student : students) {
    student.ReviewFormatName();
    student.InitializeProgress(false);
    // Coins still in the queue are added to the backend's count: 40 from the backend and 5 unsent
    // show as 45.
    if (const CoinsChild* unsent = FindById(LogQueue::Instance().logs.coinsLogs, student.id)) {
      student.coins += unsent->coins;
    }
  }
  SortByCreation(students);
  if (SchoolCourse* course = tree.GetCourse(courseId)) course->children = std::move(students);
}

std::vector<std::string> SchoolMerge::LevelIds() const {
  std::vector<std::string> ids;
  for (const SchoolLevel& level : tree.levels)
    ids.push_back(level.id);
  return ids;
}

void SchoolMerge::Commit(bool complete) {
  // Order matters: `ArrangeFolders` deletes the folder of a student who is not in the tree, so the
  // unlisted ones must be back by then, and it needs the old tree, which the next line overwrites.
  if (!complete) KeepUnlistedStudents(Stored());
  ArrangeFolders(Stored());
  Stored() = tree;
  DataController::SaveSchoolData();

  // The choice names a level and a course too, so it has to follow a student who moved.
  const SchoolChildLocation choice = ChildrensController::StoredChoice();
  const std::vector<SchoolChildLocation> places = tree.Locations();
  const SchoolChildLocation* place = PlaceOf(places, choice.child_id);
  if (place && !tree.GetStudent(choice)) ChildrensController::StoreChoice(*place);
}

// `listed` is taken before anything is added, so an unlisted student of two stored courses returns
// to both. A missing level or course is recreated empty, to bring back just the unlisted students.
void SchoolMerge::KeepUnlistedStudents(const School& stored) {
  const std::vector<SchoolChildLocation> listed = tree.Locations();
  for (const SchoolLevel& level : stored.levels) {
    for (const SchoolCourse& course : level.courses) {
      for (const Children& student : course.children) {
        if (PlaceOf(listed, student.id)) continue;
        if (!tree.GetCourse(course.id)) {
          if (!FindById(tree.levels, level.id)) tree.levels.emplace_back(level).courses.clear();
          FindById(tree.levels, level.id)->courses.emplace_back(course).children.clear();
        }
        tree.GetCourse(course.id)->children.push_back(student);
      }
    }
  }
}

void SchoolMerge::ArrangeFolders(const School& stored) {
  for (const SchoolLevel& level : tree.levels) {
    ChildFiles::CreateLevelFolder(level.id);
    for (const SchoolCourse& course : level.courses)
      ChildFiles::CreateCourseFolder(level.id, course.id);
  }

  // A student of two courses has one folder, at the first place.
  const std::vector<SchoolChildLocation> before = stored.Locations();
  const std::vector<SchoolChildLocation> after = tree.Locations();
  bool allMoved = true;
  for (const SchoolChildLocation& from : before) {
    const SchoolChildLocation* to = PlaceOf(after, from.child_id);
    if (!to) {
      ChildFiles::DeleteFolderChild(from);
    } else if (*to != from && PlaceOf(before, from.child_id) == &from) {
      // `&=` does not short-circuit, so the remaining moves are still tried after one fails.
      allMoved &= ChildFiles::MoveFolderChild(from, *to);
    }
  }
  // After a failed move, a student's files may still lie in an old level or course folder, so none
  // of these is deleted.
  if (!allMoved) return;

  for (const SchoolLevel& old : stored.levels) {
    const SchoolLevel* level = FindById(tree.levels, old.id);
    if (!level) {
      ChildFiles::DeleteFolderLevel(old.id);
      continue;
    }
    for (const SchoolCourse& course : old.courses) {
      if (!FindById(level->courses, course.id)) ChildFiles::DeleteFolderCourse(old.id, course.id);
    }
  }
}

}  // namespace brinko
