#include "platform/assets/resources.h"

#include <malloc.h>

#include "platform/base/log.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"

namespace brinko {
namespace {

Asset<Bundle> current;

/// What the scene before held is not kept for the rest of the run: memory then stays level
/// however many activities are played. The heap keeps the pages that pictures and sounds were
/// decoded into, spread between what is still held, unless it is told to give them back.
void LetGoAfterEachScene() {
  [[maybe_unused]] static const bool connected = [] {
    Scenes::Loaded().Connect([](const std::string&) {
      if (current) current->LetGoOfUnused();
      malloc_trim(0);
    });
    return true;
  }();
}

const Bundle& Current() {
  LetGoAfterEachScene();
  if (current) return *current;
  const auto file = Resources::ContentFolder() / "resources.zip";
  current = Bundle::Open(file);
  if (!current) {
    LogWarning("No built-in resources at {}: build the target \"content\"", file.string());
    current = Bundle::Of({});
  }
  return *current;
}

}  // namespace

template <>
Asset<ObjectTemplate> Resources::Load<ObjectTemplate>(std::string_view path) {
  const Asset<ObjectTemplate> registered = Templates::Find(path);
  return registered ? registered : LoadFirst<ObjectTemplate>(Find(path));
}

std::vector<AssetEntry> Resources::Find(std::string_view path) {
  return Current().Find(path);
}

std::vector<AssetEntry> Resources::FindUnder(std::string_view folder) {
  return Current().FindUnder(folder);
}

std::filesystem::path Resources::ContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void Resources::Use(Asset<Bundle> bundle) {
  current = std::move(bundle);
}

}  // namespace brinko
