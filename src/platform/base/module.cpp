#include "platform/base/module.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/base/log.h"

namespace brinko {

void* LoadModuleFunction(const std::string& module, const char* function) {
  std::error_code error;
  const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // Never unloaded: the libraries that it brings leave threads and exit handlers behind.
  void* handle = dlopen((folder / (module + ".so")).c_str(), RTLD_LAZY | RTLD_NODELETE);
  void* found = handle ? dlsym(handle, function) : nullptr;
  if (!found) LogFailure("The module {} does not load: {}", module, dlerror());
  return found;
}

}  // namespace brinko
