#include "app/app.h"

#include <malloc.h>

#include "backend/backend.h"
#include "core/data_controller.h"
#include "platform/assets/bundle.h"
#include "platform/render/frame.h"
#include "platform/scene/scenes.h"
#include "platform/text/glyph_atlas.h"
#include "shell/shell.h"

namespace brinko {
namespace {

/// What a scene alone needed goes with it, so that memory stays level however many activities are
/// played; what the next scene shows is made again when it is drawn. The heap keeps the pages that
/// pictures and sounds were decoded into, spread between what is still held, unless it is told to
/// give them back.
void LetGoAfterEachScene() {
  [[maybe_unused]] static const bool connected = [] {
    Scenes::Loaded().Connect([](const std::string&) {
      Bundle::LetGoOfUnusedInAll();
      GlyphAtlas::Shared().LetGoOfUnused();
      Frame::LetGoOfScene();
      malloc_trim(0);
    });
    return true;
  }();
}

}  // namespace

void StartApp(std::string_view firstScene) {
  LetGoAfterEachScene();
  RegisterFamilies();
  StartBackend();
  StartShell();
  DataController::LoadData();
  Scenes::Load(firstScene);
}

}  // namespace brinko
