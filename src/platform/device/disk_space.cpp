/*
 * Measures the disk through the nearest folder that answers, from the data folder upwards, unless
 * a replacement is set.
 */
#include "platform/device/disk_space.h"

#include <climits>
#include <filesystem>

#include "platform/storage/data_folder.h"

namespace brinko {
namespace {

std::optional<DiskSpace> replacement;

int Megabytes(std::uintmax_t bytes) {
  // The shift divides by 1,048,576 and rounds down: 5,000,000 bytes give 4.
  return static_cast<int>(std::min<std::uintmax_t>(bytes >> 20, INT_MAX));
}

}  // namespace

DiskSpace DiskSpace::Query() {
  if (replacement) return *replacement;
  // The data folder may not have been made yet.
  for (auto folder = DataFolder::Path();; folder = folder.parent_path()) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    if (!error) return {Megabytes(space.available), Megabytes(space.capacity)};
    // The root is its own parent, so without this stop the loop would never end.
    if (!folder.has_relative_path()) return {};
  }
}

void DiskSpace::Replace(std::optional<DiskSpace> space) {
  replacement = space;
}

}  // namespace brinko
