/*
 * Searches a school's tree of levels, courses and students by id, and lists the JSON form of each
 * layer. The lookups return pointers into the tree, not copies, so a change made through them
 * changes the school. GetChildrenCourse builds on GetCourse, and that on GetLevelOfCourse, for
 * callers that know only the course.
 */
#include "core/records/school.h"

#include "core/records/find_by.h"
#include "platform/storage/json_record.h"

namespace brinko {

std::vector<SchoolChildLocation> School::Locations() const {
  std::vector<SchoolChildLocation> locations;
  for (const SchoolLevel& level : levels) {
    for (const SchoolCourse& course : level.courses) {
      // A course without students adds no location.
      for (const Children& child : course.children)
        locations.push_back({level.id, course.id, child.id});
    }
  }
  return locations;
}

SchoolCourse* School::GetCourse(std::string_view courseId) {
  SchoolLevel* level = GetLevelOfCourse(courseId);
  return level ? FindById(level->courses, courseId) : nullptr;
}

std::vector<Children>* School::GetChildrenCourse(std::string_view courseId) {
  SchoolCourse* course = GetCourse(courseId);
  return course ? &course->children : nullptr;
}

// Levels are tried in order, so the first one that holds the course wins.
SchoolLevel* School::GetLevelOfCourse(std::string_view courseId) {
  for (SchoolLevel& level : levels) {
    if (FindById(level.courses, courseId)) return &level;
  }
  return nullptr;
}

// The three ids must match along one path: a student of course B is not found through a location
// that names course A, even within the same level.
Children* School::GetStudent(const SchoolChildLocation& location) {
  SchoolLevel* level = FindById(levels, location.level_id);
  SchoolCourse* course = level ? FindById(level->courses, location.course_id) : nullptr;
  return course ? FindById(course->children, location.child_id) : nullptr;
}

void SchoolCourse::Fields(JsonFields& field) {
  field("id", id);
  field("name", name);
  field("students_count", students_count);
  field("level_id", level_id);
  field("level_name", level_name);
  field("created_at", created_at);
  field("updated_at", updated_at);
  field("children", children);
}

void SchoolLevel::Fields(JsonFields& field) {
  field("id", id);
  field("name", name);
  field("courses_count", courses_count);
  field("created_at", created_at);
  field("updated_at", updated_at);
  field("courses", courses);
}

void School::Fields(JsonFields& field) {
  field("levels", levels);
}

}  // namespace brinko
