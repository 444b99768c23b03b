/*
 * Searches the scene on each call, keeping no pointer, and on a miss creates an object with
 * defaults.
 */
#include "platform/render/environment.h"

#include "platform/scene/find.h"

namespace brinko {

Environment& Environment::Current() {
  if (const auto found = FindComponent<Environment>()) return *found;
  return Object::Create("Environment").Add<Environment>();
}

}  // namespace brinko
