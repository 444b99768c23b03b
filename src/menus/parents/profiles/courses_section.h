#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brinko {

class Image;
class UIMenuWindows;
struct SchoolCourse;

/// A school's levels, each with its courses. A touch on a course leads to its students.
class CoursesSection final : public Component {
 public:
  void BuildSection(UIMenuWindows& owner);

 private:
  void AddCourse(Object& list, const SchoolCourse& course);
  Task SelectCourse(std::string courseId, Ref<Image> edge);

  Ref<UIMenuWindows> menu;
  Ref<Image> markedEdge;
  bool enableTouch = true;
};

}  // namespace brinko
