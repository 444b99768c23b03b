#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// Decides when to ask a parent for a rating, and acts on the answer. It sits beside the menu.
class UIMenuRatingSection final : public Component {
 public:
  /// The one draw of this opening of the menu has been made.
  bool launched = false;

  /// After a poor rating nobody is asked again.
  static bool DisabledUser();
  /// The family has used the app enough, has not rated it, and is not waiting out a skip.
  static bool IsDue();
  /// From 1 to 5: a good rating leads to the store, a poor one to the feedback form.
  static void Rate(int value);
  static void Skip();

  /// For the tabs in which the question may come up by itself.
  void TryLauch();
  void ShowWindowsRate();

 private:
  /// Cleared for the rest of the scene once asking is out of the question.
  bool checkStatus = true;
};

}  // namespace brinko
