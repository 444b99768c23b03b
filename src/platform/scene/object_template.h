#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/asset.h"
#include "platform/scene/object.h"

namespace brinko {

/// A recipe for an object: a function that fills an empty root. Nothing wakes until it returns.
class ObjectTemplate final {
 public:
  using Builder = std::function<void(Object& root)>;

  ObjectTemplate(std::string name, Builder builder);

  /// Builds "name(Clone)" as the last child of `parent`, with the local values the builder gives.
  Object& Instantiate(Ref<Object> parent = {}) const;
  /// Runs the builder on an object that already exists, so that one template can extend another.
  void BuildInto(Object& root) const;

  const std::string& Name() const { return name; }

 private:
  std::string name;
  Builder builder;
};

/// Templates by path, such as "Prefabs/Challenges/Level Bar/LevelsBar". Lookups ignore case and
/// doubled slashes. Registrations outlive the world.
namespace Templates {

/// The template is named after the last piece of its path.
void Register(std::string_view path, ObjectTemplate::Builder builder);
/// Absent when nothing is registered there.
Asset<ObjectTemplate> Find(std::string_view path);

}  // namespace Templates

}  // namespace brinko
