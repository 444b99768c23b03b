#include "content/vfs.h"

#include "platform/base/log.h"

namespace brinko {

VFS VFS::InBundles(std::vector<std::string> locations) {
  VFS vfs(std::move(locations));
  vfs.useAB = true;
  return vfs;
}

void VFS::ReportMissing(std::string_view name) const {
  LogMissing(fmt::format("{} (under {})", name, fmt::join(locations, ", ")));
}

std::vector<std::string> VFS::PathsOf(std::string_view name) const {
  std::vector<std::string> paths = locations;
  for (std::string& path : paths)
    path += name;
  return paths;
}

void VFS::WarnNotFound(std::string_view name) {
  LogWarning("Not Found! {}", name);
}

}  // namespace brinko
