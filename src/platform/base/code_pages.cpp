#include "platform/base/code_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace brinko {

namespace {

bool Holds(const std::string& path, std::span<const std::string_view> names) {
  return std::ranges::any_of(
      names, [&](std::string_view name) { return path.find(name) != std::string::npos; });
}

/// Of the libraries that `chosen` takes, by file name.
template <class Chosen>
size_t LetGoOfCode(Chosen chosen) {
  std::ifstream maps("/proc/self/maps");
  size_t bytes = 0;
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string range;
    std::string permissions;
    std::string offset;
    std::string device;
    std::string inode;
    std::string path;
    fields >> range >> permissions >> offset >> device >> inode >> path;
    // Only code, which is never written: the other mappings of a library may hold its relocations,
    // which the file does not.
    if (permissions != "r-xp" || path.find(".so") == std::string::npos || !chosen(path)) continue;
    const size_t dash = range.find('-');
    const uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
    const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
      bytes += end - start;
  }
  return bytes;
}

}  // namespace

size_t LetGoOfLibraryCode(std::span<const std::string_view> kept) {
  return LetGoOfCode([&](const std::string& path) { return !Holds(path, kept); });
}

size_t LetGoOfLibraryCodeOf(std::span<const std::string_view> named) {
  return LetGoOfCode([&](const std::string& path) { return Holds(path, named); });
}

}  // namespace brinko
