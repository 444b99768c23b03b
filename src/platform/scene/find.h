#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"

// Searches of the whole world, in tree order. They walk every object: keep what they find.
namespace brinko {

std::vector<Object*> RootObjects();
std::vector<Object*> AllObjects(Search search = Search::Active);

/// An active object by name, or by a path such as "Canvas/Board" that may start at any depth.
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindObjectWithTag(std::string_view tag);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
  for (const Object* object : AllObjects(search)) {
    if (T* found = object->As<T>()) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
  std::vector<Ref<T>> found;
  for (const Object* object : AllObjects(search)) {
    for (const Ref<T>& component : object->GetAll<T>()) {
      found.push_back(component);
    }
  }
  return found;
}

}  // namespace brinko
