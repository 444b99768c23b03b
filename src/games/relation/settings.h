#pragma once

#include <string>
#include <vector>

#include "core/modes.h"
#include "theme/art.h"

namespace brinko::relation {

/// What every game of the family has.
struct Settings {
  std::string slug;
  std::string cardCode;
  std::vector<int> optionsPerLevel;
  theme::Backdrop backdrop;
  /// The hub of the workbook page whose marker opens it; empty for none.
  std::string hub;
  /// Those in which every row can be won.
  std::vector<LANGUAGE> languages = {LANGUAGE::ES};
};

}  // namespace brinko::relation
