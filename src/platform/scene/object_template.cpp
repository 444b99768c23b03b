/*
 * Keeps builders in one table under normalised paths and runs them on a new or an existing root,
 * with waking held back meanwhile.
 */
#include "platform/scene/object_template.h"

#include <cctype>
#include <unordered_map>

namespace brinko {
namespace {

std::unordered_map<std::string, Asset<ObjectTemplate>>& Registered() {
  // Built on first use, so registering works even during static initialisation.
  static std::unordered_map<std::string, Asset<ObjectTemplate>> templates;
  return templates;
}

std::string KeyOf(std::string_view path) {
  std::string key;
  for (const unsigned char letter : path) {
    // Skips a slash that follows a slash: "Prefabs//Bar" becomes "prefabs/bar".
    if (letter != '/' || !key.ends_with('/')) key += static_cast<char>(std::tolower(letter));
  }
  return key;
}

}  // namespace

ObjectTemplate::ObjectTemplate(std::string name, Builder builder)
    : name(std::move(name)), builder(std::move(builder)) {}

Object& ObjectTemplate::Instantiate(Ref<Object> parent) const {
  Object& root = Object::Create(name + "(Clone)", parent);
  BuildInto(root);
  return root;
}

void ObjectTemplate::BuildInto(Object& root) const {
  const BuildScope scope;
  builder(root);
}

void Templates::Register(std::string_view path, ObjectTemplate::Builder builder) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which takes the whole path.
  const std::string name(path.substr(path.rfind('/') + 1));
  // A later registration under the same key replaces the earlier one.
  Registered()[KeyOf(path)] = MakeAsset<ObjectTemplate>(name, std::move(builder));
}

Asset<ObjectTemplate> Templates::Find(std::string_view path) {
  const auto found = Registered().find(KeyOf(path));
  return found == Registered().end() ? nullptr : found->second;
}

}  // namespace brinko
