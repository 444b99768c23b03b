#include "app/app.h"

#include "platform/scene/scenes.h"

namespace brinko {

void StartApp(std::string_view firstScene) {
  RegisterFamilies();
  Scenes::Load(firstScene);
}

}  // namespace brinko
