/*
 * Searches walk the lifecycle's roots and their subtrees through AllObjects, so the first match
 * follows that order.
 */
#include "platform/scene/find.h"

#include "platform/scene/lifecycle.h"

namespace brinko {

std::vector<Object*> RootObjects() {
  return World::Get<Lifecycle>().roots;
}

std::vector<Object*> AllObjects(Search search) {
  std::vector<Object*> all;
  for (Object* root : World::Get<Lifecycle>().roots) {
    // An inactive root drops its whole subtree from an active search.
    if (search == Search::Active && !root->IsActive()) continue;
    const std::vector<Object*> subtree = root->Subtree(search);
    all.insert(all.end(), subtree.begin(), subtree.end());
  }
  return all;
}

Ref<Object> FindObject(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const size_t slash = path.find('/');
  for (Object* object : AllObjects()) {
    // "A/B/C" looks for an object named A, then asks it for "B/C"; without a slash, the whole path
    // is the name.
    if (object->name != path.substr(0, slash)) continue;
    const Ref<Object> found = slash == path.npos ? object : object->Find(path.substr(slash + 1));
    // A miss further down, or an inactive result, moves on to the next object of the same name.
    if (found && found->IsActive()) return found;
  }
  return {};
}

Ref<Object> FindObjectWithTag(std::string_view tag) {
  const std::vector<Ref<Object>> found = FindObjectsWithTag(tag);
  return found.empty() ? Ref<Object>() : found.front();
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  for (Object* object : AllObjects()) {
    if (object->tag == tag) found.emplace_back(object);
  }
  return found;
}

}  // namespace brinko
