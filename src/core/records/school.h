#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/children.h"

namespace brinko {

struct SchoolCourse {
  std::string id;
  std::string name;
  std::string students_count;
  std::string level_id;
  std::string level_name;
  std::string created_at;
  std::string updated_at;
  std::vector<Children> children;

  void Fields(JsonFields& field);
};

struct SchoolLevel {
  std::string id;
  std::string name;
  std::string courses_count;
  std::string created_at;
  std::string updated_at;
  std::vector<SchoolCourse> courses;

  void Fields(JsonFields& field);
};

/// Where a student sits in the tree.
struct SchoolChildLocation {
  std::string level_id;
  std::string course_id;
  std::string child_id;

  bool operator==(const SchoolChildLocation&) const = default;
};

/// A school's levels, their courses and their students. The lookups give null when nothing
/// matches, and what they give is valid until the tree next changes.
struct School {
  std::vector<SchoolLevel> levels;

  /// In tree order; a student of two courses is listed twice.
  std::vector<SchoolChildLocation> Locations() const;
  SchoolCourse* GetCourse(std::string_view courseId);
  std::vector<Children>* GetChildrenCourse(std::string_view courseId);
  SchoolLevel* GetLevelOfCourse(std::string_view courseId);
  Children* GetStudent(const SchoolChildLocation& location);

  void Fields(JsonFields& field);
};

}  // namespace brinko
