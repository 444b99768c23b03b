/*
 * Saves pictures in albums under the chosen folder, or under the data folder while none is chosen,
 * and names them by the local time of the wall clock.
 */
#include "platform/device/gallery.h"

#include <fmt/chrono.h>

#include "platform/base/wall_clock.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace brinko::Gallery {
namespace {

std::filesystem::path chosenFolder;

}  // namespace

std::filesystem::path Folder() {
  // Looked up at each call, so the default follows the data folder.
  return chosenFolder.empty() ? DataFolder::Path() / "Pictures" : chosenFolder;
}

void SetFolder(std::filesystem::path folder) {
  chosenFolder = std::move(folder);
}

std::optional<std::filesystem::path> Save(std::string_view album, std::string_view prefix,
                                          std::string_view extension,
                                          std::span<const std::uint8_t> picture) {
  const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(WallClock::Now()));
  const std::string stem = fmt::format("{}_{:%Y-%m-%d_%H-%M-%S}", prefix, now);
  std::filesystem::path file = Folder() / album / fmt::format("{}.{}", stem, extension);
  // Pictures saved within one second share a stem: the second gets "_2" and the third "_3". Each
  // name is built from the stem again, so the numbers do not pile up.
  for (int number = 2; FileExists(file); ++number) {
    file.replace_filename(fmt::format("{}_{}.{}", stem, number, extension));
  }
  if (!WriteFile(file, {reinterpret_cast<const char*>(picture.data()), picture.size()})) {
    return std::nullopt;
  }
  return file;
}

}  // namespace brinko::Gallery
