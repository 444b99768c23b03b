#pragma once

#include <vector>

#include "core/modes.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// Two rows of flags, for an account's main language and a different second one.
class UIContainerFlagsLanguage final : public Component {
 public:
  LANGUAGE primarySelected = LANGUAGE::_null;
  LANGUAGE secondarySelected = LANGUAGE::_null;
  Event<> onChanged;

  /// Fills a row layout with flags named "Primary_ES", "Secondary_EN" and so on.
  void AddFlags(Object& row, bool primaryRow);

  /// These choose the account's language, or else the app's. The first clears the second.
  void SetPrimaryFlagLanguage();
  void SetSecondaryFlagLanguage();
  bool ReadySelection() const;

 private:
  struct Flag {
    LANGUAGE optionLang;
    bool primaryRow;
    Ref<Object> object;
    Ref<Object> mark;
  };

  void Touch(LANGUAGE language, bool primaryRow);
  void Select(LANGUAGE language, bool primaryRow);

  std::vector<Flag> flags;
};

}  // namespace brinko
