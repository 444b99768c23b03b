#pragma once

#include <string>
#include <vector>

#include "screens/downloads/asset_bundle_checker.h"

namespace brinko {

/// One row of the download screen: an activity's bundles, or the pictures of the targets.
struct ContentItem {
  std::string slug;
  std::string titleKey;
  std::string logo;
  std::string intelligence;
  AssetBundleChecker::Bundles bundles;
  /// File names, on the content server and in the resources folder.
  std::vector<std::string> imageItems;
};

/// What can be downloaded for the product line that the camera serves.
std::vector<ContentItem> BuildContentList();

}  // namespace brinko
