#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tracking/vision/gray_image.h"

namespace brinko::drive {

struct PageChangesModule;

/// Loads the driver's module of OpenCV's warps. Throws a `DriveError` when it does not load.
const PageChangesModule& PageChanges();

/// One of our printed pages, changed as a camera changes it.
struct ChangedPage {
  int page = 0;
  /// "scale", "rotation", "viewpoint", "blur", "light" or "jpeg".
  std::string change;
  /// From 1, each a stronger change than the last.
  int step = 1;
  GrayImage frame;
  /// Where the page truly lies: in pixels from the frame's top left, clockwise from its top left.
  std::array<Vec2, 4> corners;
};

/// A few of our printed pages, from different books, and frames of each alone over a photograph,
/// under each change in a few steps from mild to hard.
struct PageSet {
  static constexpr int kSteps = 4;

  static PageSet Make();
  /// Its pages as PNG pictures under `pages/` and its frames under `frames/`, named for the page,
  /// the change and the step.
  void Save(const std::filesystem::path& folder) const;
  std::string FrameName(const ChangedPage& frame) const;

  std::vector<std::string> names;
  std::vector<GrayImage> pages;
  std::vector<ChangedPage> frames;
};

}  // namespace brinko::drive
