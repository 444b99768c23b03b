#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinko {

/// Finds keys by their endings without walking them. Answers are positions, in ascending order.
class PathIndex final {
 public:
  PathIndex() = default;
  /// The keys are folded paths.
  explicit PathIndex(std::vector<std::string> keys);

  std::vector<int> Find(std::string_view path) const;
  std::vector<int> FindEnding(std::string_view ending) const;

 private:
  /// Sorted backward keys, among which those with one ending lie together.
  std::vector<std::pair<std::string, int>> backwards;
};

}  // namespace brinko
