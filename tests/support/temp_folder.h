/*
 * Makes a uniquely named folder in the system's temporary one and removes it at the end of its
 * single owner's life; copying is barred, since two owners would remove it twice.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace brinko {

/// An empty folder that is removed with all it holds.
class TempFolder final {
 public:
  TempFolder() {
    // mkdtemp writes the final name over the X's in place, so the path is taken only afterwards.
    std::string name = std::filesystem::temp_directory_path() / "brinko-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

}  // namespace brinko
