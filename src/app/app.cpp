#include "app/app.h"

#include "backend/backend.h"
#include "core/data_controller.h"
#include "platform/scene/scenes.h"
#include "shell/shell.h"

namespace brinko {

void StartApp(std::string_view firstScene) {
  RegisterFamilies();
  StartBackend();
  StartShell();
  DataController::LoadData();
  Scenes::Load(firstScene);
}

}  // namespace brinko
