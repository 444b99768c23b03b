#pragma once

#include <array>

#include "core/modes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {

/// Keeps the app in one of the account's two languages, and offers both in a small window.
class LanguageSwitch final : public Component {
 public:
  /// Adds the window, hidden, over all of `parent`.
  static LanguageSwitch& AddTo(Object& parent);

  void ReviewLanguage();
  /// Also changes what the camera is showing.
  void SetLanguage(LANGUAGE language);
  void DisplayLanguages(bool shown);

 private:
  struct Choice {
    Ref<Image> flag;
    Ref<Object> border;
    Ref<Label> name;
    /// Absent for a language that the app does not have.
    std::optional<LANGUAGE> language;
  };

  void SetLanguagesUser();
  void SetLanguagesUserInWindows();
  /// Reloads the scene in the primary (0) or secondary (1) language.
  void SetLanguageByButton(int choice);

  std::array<Choice, 2> choices;
  std::optional<LANGUAGE> lastLang;
};

}  // namespace brinko
