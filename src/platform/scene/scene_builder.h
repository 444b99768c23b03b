#pragma once

#include <functional>

namespace brinko {

class Scene;

namespace Scenes {

/// Fills a scene with its objects; scenes.h registers and loads them by name.
using Builder = std::function<void(Scene&)>;

}  // namespace Scenes
}  // namespace brinko
