#pragma once

#include <string>
#include <vector>

#include "theme/art.h"

namespace brinko::relation {

/// What every game of the family has.
struct Settings {
  std::string slug;
  std::string cardCode;
  std::vector<int> optionsPerLevel;
  theme::Backdrop backdrop;
};

}  // namespace brinko::relation
