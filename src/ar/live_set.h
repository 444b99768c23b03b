#pragma once

#include <string>
#include <vector>

#include "core/modes.h"

namespace brinko {

/// What the camera looks for in one mode.
struct LiveSet {
  /// In the order of loading.
  std::vector<std::string> databases;
  /// A name may be there twice.
  std::vector<std::string> targets;

  static LiveSet OfCubes();
  static LiveSet OfBook(TQMODE book);
  static LiveSet OfMorviProduct(MORVIMODE product);
  static LiveSet OfMorvi3DColoring();
};

}  // namespace brinko
