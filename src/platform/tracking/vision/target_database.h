#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace brinko {

struct GrayImage;

using Descriptor = std::array<uint64_t, 4>;

/// A corner in a picture, and what its surroundings look like.
struct Feature {
  Vec2 position{0};
  /// In degrees, clockwise.
  float angle = 0;
  /// The width of the surroundings.
  float size = 0;
  Descriptor descriptor{};
};

/// All that the tracker needs of one picture. Lengths are in picture widths, from the top left.
struct TargetModel {
  enum class Detail {
    /// Enough for artwork that was drawn to be tracked.
    Compact,
    /// For any photograph; about four times the size.
    Full,
  };

  static TargetModel Learn(std::string name, const GrayImage& picture, Detail detail);

  std::string name;
  float height = 1;
  std::vector<Feature> features;
  /// A small JPEG of the picture, to check and refine sightings against.
  std::string thumbnail;
};

class DatabaseError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A set of targets, stored as an XML description and a data file (docs/tracking.md).
struct TargetDatabase {
  struct Files {
    std::string description;
    std::string data;
  };

  /// Throws a `DatabaseError` when either file is damaged, or they do not belong together. Without
  /// `whole`, its targets have only their names and shapes: the rest is checked, not kept.
  static TargetDatabase Decode(const Files& files, bool whole = true);
  Files Encode() const;

  std::string name;
  std::vector<TargetModel> targets;
};

}  // namespace brinko
