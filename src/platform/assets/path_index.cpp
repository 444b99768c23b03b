/*
 * Turns a search by ending into a search by beginning: keys are stored reversed and sorted, so
 * those that share an ending are neighbours, and a binary search finds the first.
 */
#include "platform/assets/path_index.h"

#include <algorithm>

#include "platform/assets/asset_path.h"

namespace brinko {
namespace {

std::vector<int> Search(const std::vector<std::pair<std::string, int>>& backwards,
                        std::string_view ending, bool whole) {
  std::string wanted = FoldPath(ending);
  std::ranges::reverse(wanted);
  std::vector<int> found;
  auto row = std::ranges::lower_bound(backwards, wanted, {}, &std::pair<std::string, int>::first);
  for (; row != backwards.end() && row->first.starts_with(wanted); ++row) {
    // A key equal to `wanted` sorts before longer ones that begin with it, so the first longer row
    // ends a whole match; duplicate keys are all found.
    if (whole && row->first.size() != wanted.size()) break;
    found.push_back(row->second);
  }
  // Rows come in the order of the reversed keys, so the positions need sorting.
  std::ranges::sort(found);
  return found;
}

}  // namespace

PathIndex::PathIndex(std::vector<std::string> keys) {
  for (std::string& key : keys) {
    std::ranges::reverse(key);
    backwards.emplace_back(std::move(key), backwards.size());
  }
  std::ranges::sort(backwards);
}

std::vector<int> PathIndex::Find(std::string_view path) const {
  return Search(backwards, path, true);
}

std::vector<int> PathIndex::FindEnding(std::string_view ending) const {
  return Search(backwards, ending, false);
}

}  // namespace brinko
