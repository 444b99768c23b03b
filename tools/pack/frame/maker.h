#pragma once

#include <map>
#include <string>
#include <vector>

namespace brinko::pack {

class Job;

/// One file that a maker made.
struct Output {
  /// Goes after the asset's path: ".png", or "_mask.png" and "/moo.ogg" for further assets.
  std::string suffix;
  std::string bytes;
};
using Outputs = std::vector<Output>;

/// Turns descriptions of one kind into assets. It runs on many threads at once, and must give the
/// same bytes for the same description and the same answers from its Job.
struct Maker {
  /// For a maker that takes less time than reading a file.
  static constexpr int kUncached = 0;

  Outputs (*make)(Job& job) = nullptr;
  /// Outputs are cached under this number: raise it whenever the code's results change.
  int version = 1;
};

/// By kind, which is the first key of a description: `{picture: cow, size: 128}`.
using Makers = std::map<std::string, Maker, std::less<>>;

/// "file", "text", "json", "material" and "template".
void AddPlainMakers(Makers& makers);

}  // namespace brinko::pack
