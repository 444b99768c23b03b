#pragma once

namespace brinko {
class Scene;
}  // namespace brinko

namespace brinko::writing {

/// The scene that the seven writing activities share.
void BuildWritingScene(Scene& scene);

}  // namespace brinko::writing
