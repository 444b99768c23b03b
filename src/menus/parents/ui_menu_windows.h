#pragma once

#include <string>

#include "platform/scene/object.h"

namespace brinko {

class Label;
class ProfileChanges;
class UIMenuBar;
class UIMenuRatingSection;

/// The parents' menu. Its window is built at each opening and a section at each display, so what
/// they show is always of the present child, mode and language.
class UIMenuWindows final : public Component {
 public:
  enum class Section { Progress, Profiles, Courses, Account };

  static void Build(Object& root);

  Ref<ProfileChanges> profileChanges;
  Ref<UIMenuRatingSection> menuRatingSection;

  /// Opens on the section that was shown last.
  void SetInitialProcess();
  void Display(Section section);
  /// The students of that course, in place of those of the course in use.
  void DisplayCourse(std::string courseId);
  void CloseMenu();
  /// What a dialog covers; it goes when the menu closes.
  Object& Window() const { return *window; }

 private:
  Object& BeginSection(Section section);
  Task HideCanvasMenu();

  Section current = Section::Progress;
  Ref<Object> window;
  Ref<Label> title;
  Ref<Object> body;
  Ref<UIMenuBar> bar;
};

}  // namespace brinko
