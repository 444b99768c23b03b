/*
 * Keeps one path for the whole program, taken from the environment on first use and replaced by
 * Set.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>

namespace brinko::DataFolder {
namespace fs = std::filesystem;
namespace {

fs::path UserDataHome() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return dataHome;
  const char* home = std::getenv("HOME");
  return fs::absolute(fs::path(home ? home : ".") / ".local/share");
}

fs::path& Current() {
  static fs::path path = UserDataHome() / "brinko";
  return path;
}

}  // namespace

const fs::path& Path() {
  return Current();
}

void Set(const fs::path& path) {
  const fs::path normal = fs::absolute(path).lexically_normal();
  // A trailing slash leaves no file name, so "/a/b/" becomes "/a/b" and both spellings give one
  // path.
  Current() = normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace brinko::DataFolder
