#pragma once

#include <string>

#include "platform/base/color.h"

namespace brinko {

enum class HUB_TYPE_UI { ART, BOOKS_TQ, CUBES, FAMILY, FREE_RESOURCES, VIDEOS };

/// One hub of the home's browser.
struct HubInfoMenu {
  /// The name of its object, and the key of its title.
  std::string nameObjectHub;
  HUB_TYPE_UI hubType = HUB_TYPE_UI::ART;
  Color backgroundColor = kWhite;
};

}  // namespace brinko
