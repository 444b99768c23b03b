/*
 * Fetches a school's levels, one level's courses or one course's students, each kind into its own
 * list.
 */
#include "backend/rest_school.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

constexpr Endpoint kLevels{"GET", "/school/levels", kAuth | kLoader, {kOnExpired}};
constexpr Endpoint kCourses{"GET", "/school/levels/{}/courses", kAuth | kLoader, {kOnExpired}};
constexpr Endpoint kStudents{"GET", "/school/courses/{}/students", kAuth | kLoader, {kOnExpired}};

}  // namespace

Async<RestResult> REST_School::GET_GetLevelsSchool_UWR() {
  // `IsListWithIds` goes along as the check on the answer; `SchoolMerge` matches levels, courses
  // and students by id.
  return Send(kLevels, {.parse = ListInto(schoolLevelsObtained, IsListWithIds)});
}

// Answers for different levels share one list, so take the courses out before asking for the next
// level.
Async<RestResult> REST_School::GET_GetCoursesLevel_UWR(std::string levelId) {
  return Send(kCourses, {.argument = std::move(levelId),
                         .parse = ListInto(schoolCoursesLevelObtained, IsListWithIds)});
}

Async<RestResult> REST_School::GET_GetChildrenCourse_UWR(std::string courseId) {
  return Send(kStudents, {.argument = std::move(courseId),
                          .parse = ListInto(schoolChildrenCourseObtained, IsListWithIds)});
}

}  // namespace brinko
