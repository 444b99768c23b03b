#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/signal.h"

namespace brinko {

/// What a scene's builder fills. Nothing wakes until the builder has returned.
class Scene final {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}

  Object& AddRoot(std::string objectName) { return Object::Create(std::move(objectName)); }

  const std::string name;
};

/// A load that takes a few frames. Its progress stops at 0.9 until activation is allowed.
struct SceneLoad {
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

namespace Scenes {

/// Registrations outlive the world; a second one of the same name replaces the first.
void Register(std::string name, Builder builder);
bool Exists(std::string_view name);
std::vector<std::string> Names();

/// At the end of the frame, destroys every object that is not kept across scenes and builds the
/// scene. The last request wins; an unknown name logs an error and changes nothing.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

/// Empty before the first load.
const std::string& Current();
/// Emitted with the scene's name after it has woken, before its first-frame calls.
Signal<const std::string&>& Loaded();
/// Emitted with the next scene's name as the scene before it ends, while all of it is still there.
Signal<const std::string&>& Ending();

}  // namespace Scenes

}  // namespace brinko
