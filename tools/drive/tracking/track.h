#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace brinko::drive {

struct TrackOptions {
  std::vector<std::filesystem::path> targets;
  std::vector<std::filesystem::path> frames;
  /// Treats each frame alone, and gives detection all the time that it needs.
  bool still = false;
  /// In place of the pictures and frames given, our changed pages (`PageSet`), each frame judged.
  bool pages = false;
  /// With `pages`, the library's plain matcher in place of the app's tracker.
  bool plain = false;
  /// With `plain`, the library's own default count of features, for a frame and a page alike.
  bool libraryCount = false;
  /// With `pages`, where to save the set; nothing is saved when it is empty.
  std::filesystem::path save;
};

/// Makes a database of the pictures, and prints what the tracker finds in each frame.
void Track(const TrackOptions& options, std::ostream& output);

}  // namespace brinko::drive
