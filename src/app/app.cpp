#include "app/app.h"

#include <malloc.h>

#include <array>

#include "backend/backend.h"
#include "core/data_controller.h"
#include "platform/assets/bundle.h"
#include "platform/render/frame.h"
#include "platform/scene/scenes.h"
#include "platform/scene/task.h"
#include "platform/text/glyph_atlas.h"
#include "shell/shell.h"

namespace brinko {
namespace {

/// What a scene alone needed goes with it, so that memory stays level however many activities are
/// played; what the next scene shows is made again when it is drawn. The heap keeps the pages that
/// pictures and sounds were decoded into, spread between what is still held, unless it is told to
/// give them back. The graphics go first, before the new scene is drawn; the heap last, after all
/// that lets go.
constexpr std::array<void (*)(), 3> kLettingGo = {
    [] {
      GlyphAtlas::Shared().LetGoOfUnused();
      Frame::LetGoOfScene();
    },
    [] { Bundle::LetGoOfUnusedInAll(); },
    [] { malloc_trim(0); },
};

/// The steps of the last scene change not yet taken.
size_t nextStep = kLettingGo.size();
TaskHandle stepping;

void TakeWaitingSteps() {
  stepping.Stop();
  while (nextStep < kLettingGo.size())
    kLettingGo[nextStep++]();
}

/// One step a frame: the loader's frames are there to wait in, while the frame that left a scene
/// still belongs to what it left.
Task TakeStepsFrameByFrame() {
  while (nextStep < kLettingGo.size()) {
    co_await NextFrame();
    kLettingGo[nextStep++]();
  }
}

void LetGoAfterEachScene() {
  [[maybe_unused]] static const bool connected = [] {
    Scenes::Loaded().Connect([](const std::string& scene) {
      TakeWaitingSteps();
      nextStep = 0;
      // Any other scene is built in a loader's last frame, or at a start, and its own first frame
      // comes after.
      if (scene == "Loader") {
        stepping = RunDetached(TakeStepsFrameByFrame());
      } else {
        TakeWaitingSteps();
      }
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
