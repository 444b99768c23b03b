#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brinko {

class UIMenuWindows;

/// A parent's children, or the students of one course. A touch on one chooses who plays.
class ProfilesSection final : public Component {
 public:
  /// A parent's account has no course.
  void BuildSection(UIMenuWindows& owner, std::string courseId);

 private:
  void ResetAvatarsProfilesFields();
  void SetAvatarsProfilesFieldsParent();
  void SetAvatarsProfilesFieldsSchool();
  void SelectChildren(std::string childId);
  void MarkPlaying();
  Task DisplayWindowAddNewProfileChildren();

  Ref<UIMenuWindows> menu;
  Ref<Object> list;
  std::string idCourseSelected;
};

}  // namespace brinko
