#pragma once

#include "backend/rest.h"
#include "core/records/school.h"

namespace brinko {

/// A school's tree, one list at a time. `SchoolMerge` puts the lists together.
class REST_School final : public REST {
 public:
  static REST_School& Instance() { return World::Get<REST_School>(); }

  std::vector<SchoolLevel> schoolLevelsObtained;
  std::vector<SchoolCourse> schoolCoursesLevelObtained;
  std::vector<Children> schoolChildrenCourseObtained;

  Async<RestResult> GET_GetLevelsSchool_UWR();
  Async<RestResult> GET_GetCoursesLevel_UWR(std::string levelId);
  Async<RestResult> GET_GetChildrenCourse_UWR(std::string courseId);
};

}  // namespace brinko
