/*
 * Serves lookups from one process-wide bundle, opened by the first lookup that needs it and kept
 * until Use replaces it. Object templates are looked for among the registered ones first.
 */
#include "platform/assets/resources.h"

#include "platform/base/log.h"
#include "platform/scene/object_template.h"

namespace brinko {
namespace {

Asset<Bundle> current;

const Bundle& Current() {
  if (current) return *current;
  const auto file = Resources::ContentFolder() / "resources.zip";
  current = Bundle::Open(file);
  if (!current) {
    LogWarning("No built-in resources at {}: build the target \"content\"", file.string());
    // The empty bundle is kept as the current one, so the warning comes once and later lookups
    // find nothing.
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
  // Follows Linux's link to the running program: "/app/bin/game" gives "/app/content".
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void Resources::Use(Asset<Bundle> bundle) {
  current = std::move(bundle);
}

}  // namespace brinko
