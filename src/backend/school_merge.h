#pragma once

#include <string_view>
#include <vector>

#include "core/records/school.h"

namespace brinko {

/// One pass that brings the stored school tree, and the students' folders, up to date with the
/// backend's lists. Nothing stored changes before `Commit`, so a pass can be dropped at any point.
/// A level or course whose list is never reviewed keeps what it had.
class SchoolMerge final {
 public:
  explicit SchoolMerge(std::vector<SchoolLevel> levels);

  void ReviewCoursesLevelSchool(std::string_view levelId, std::vector<SchoolCourse> courses);
  void ReviewChildrenCourses(std::string_view courseId, std::vector<Children> students);

  std::vector<std::string> LevelIds() const;
  /// The reviewed courses, whose students are to be asked for.
  const std::vector<std::string>& CourseToFill() const { return courseToFill; }

  /// Stores the tree, moves the folders of students who moved and deletes those of all that is
  /// gone. Unless `complete`, no student is taken for gone: a missing list may be the one they
  /// moved to.
  void Commit(bool complete);

 private:
  void KeepUnlistedStudents(const School& stored);
  void ArrangeFolders(const School& stored);

  School tree;
  std::vector<std::string> courseToFill;
};

}  // namespace brinko
