#include "platform/base/code_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace brinko {

size_t LetGoOfLibraryCode(std::span<const std::string_view> kept) {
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
    if (permissions != "r-xp" || path.find(".so") == std::string::npos) continue;
    if (std::ranges::any_of(
            kept, [&](std::string_view name) { return path.find(name) != std::string::npos; }))
      continue;
    const size_t dash = range.find('-');
    const uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
    const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
      bytes += end - start;
  }
  return bytes;
}

}  // namespace brinko
