#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinko {

/// Reads the words of a text that are separated by white space.
class StringTokenReader final {
 public:
  explicit StringTokenReader(std::string_view text);

  bool AtEnd() const { return next == tokens.size(); }
  /// Empty once none is left.
  std::string ReadNext();
  /// These throw when the next token is not a number.
  int ReadInt();
  float ReadFloat();

 private:
  std::vector<std::string> tokens;
  size_t next = 0;
};

}  // namespace brinko
