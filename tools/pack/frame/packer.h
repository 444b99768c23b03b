#pragma once

#include <filesystem>
#include <set>

#include "tools/pack/frame/maker.h"

namespace brinko::pack {

struct PackSettings {
  std::filesystem::path root;
  std::filesystem::path output;
  std::filesystem::path cache;
  /// Kinds whose cached results are made afresh.
  std::set<std::string> remake;
};

struct PackSummary {
  /// No source has changed since the last pack, so nothing was looked at.
  bool upToDate = false;
  int jobs = 0;
  /// Jobs whose results the cache did not have.
  int made = 0;
  int bundlesWritten = 0;
};

/// Throws a SourceError with a line for each mistake, and then leaves the output as it was.
PackSummary Pack(const PackSettings& settings, Makers makers);

}  // namespace brinko::pack
