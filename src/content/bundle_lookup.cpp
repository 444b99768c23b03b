/*
 * Gathers matching entries from several bundles; the order of the bundles decides which entry
 * `LoadFirstMatch` takes, and none may be null.
 */
#include "content/bundle_lookup.h"

#include <algorithm>
#include <iterator>

namespace brinko {

std::vector<AssetEntry> FindEnding(std::span<const Asset<Bundle>> bundles,
                                   std::string_view ending) {
  std::vector<AssetEntry> found;
  for (const Asset<Bundle>& bundle : bundles)
    std::ranges::move(bundle->FindEnding(ending), std::back_inserter(found));
  return found;
}

}  // namespace brinko
