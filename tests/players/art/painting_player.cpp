/*
 * Plays the painting games from the choice of a picture to the photo of the result. Each call
 * looks for the folder window first, then the selector, then the folder, and paints only when none
 * of these takes the move. The painting itself is a fixed script, one step a call, with its place
 * kept in Memory. The seed decides the picture, the folder's option, the colour and the way
 * through the window, so a run with the same seed makes the same choices from the same options.
 */
#include "drawing/surfaces/brush_drawer.h"
#include "games/art/master_pieces_morvi/ui_morvi_windows_process_master_pieces.h"
#include "games/art/painting/color_selector.h"
#include "games/art/painting/painting_frame.h"
#include "games/art/painting/tool_bar.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::art {
namespace {

struct Memory {
  /// Moves made on the painting screen.
  int painting = 0;
};

/// The options that a child can see and touch, placeholders left out.
std::vector<Ref<Object>> Options(const Object& content) {
  std::vector<Ref<Object>> options;
  for (Object* row : content.Children()) {
    if (!row->IsActiveSelf()) continue;
    for (Object* option : row->Children()) {
      // An option without a canvas group counts as visible; one whose group has alpha 0 is a
      // placeholder.
      const Ref<CanvasGroup> group = option->Get<CanvasGroup>();
      if (!group || group->alpha > 0) options.push_back(*option);
    }
  }
  return options;
}

/// A wavy stroke across the paper, a little lower at each call.
std::vector<Vec2> Stroke(const Object& paper, int row) {
  const Rect screen = Ui::ScreenRect(paper);
  std::vector<Vec2> points;
  // A share of the paper's height, from 0.2 for row 0 to 0.8 for row 5; row 6 starts again at 0.2.
  // The wave adds at most 0.04 either way, so the stroke stays on the paper.
  const float y = 0.2f + 0.12f * static_cast<float>(row % 6);
  for (float x = 0.1f; x <= 0.9f; x += 0.02f)
    points.push_back(screen.min + Vec2(x, y + 0.04f * std::sin(x * 12)) * screen.size);
  return points;
}

void Touch(drive::Play& play, const ToolBar& bar, std::string_view tool) {
  play.driver.Tap(bar.Find(tool)->object);
}

/// The brand's folder window: the mail first on odd seeds, then the templates.
void UseWindow(drive::Play& play, const UIMorviWindowsProcessMasterPieces& window, uint64_t seed) {
  // No button is touched while the mail is on its way.
  if (window.sending) return;
  if (window.view1->IsActive() && seed % 2 == 1) {
    play.driver.Moment("window");
    play.driver.Tap(window.view1->Find("ButtonSendEmail"));
    return;
  }
  // Even seeds come straight here from the first page; odd ones only once that page has given way
  // to the second.
  const Ref<Object> page = window.view1->IsActive() ? window.view1 : window.view2;
  play.driver.Tap(page->Find("ButtonOpenCategory"));
}

const drive::Player kPlayer(
    {"VIS_KIN_1_Master_Pieces", "VIS_KIN_1_Free_Painting", "VIS_KIN_Master_Pieces_Morvi_1"},
    [](drive::Play& play) {
      const auto& game = play.Find<PaintingFrame>();
      Memory& memory = play.Remember<Memory>();
      const uint64_t seed = play.driver.Options().driver.seed;
      if (const Ref<UIMorviWindowsProcessMasterPieces> window =
              FindComponent<UIMorviWindowsProcessMasterPieces>();
          window && window->IsShown()) {
        UseWindow(play, *window, seed);
        return;
      } else if (window && game.folderSelected && game.indexCanvas == 0) {
        return;  // The folder's name is said before its window opens.
      }
      // Alpha alone is not enough: a selector that is fading may show without taking touches yet.
      if (game.canvasGroupSelector->alpha > 0 && game.canvasGroupSelector->interactable) {
        const std::vector<Ref<Object>> options = Options(*game.contentInitial);
        if (options.empty()) return;
        const Ref<Object> option = options[(seed - 1) % options.size()];
        play.driver.ScrollTo(option);
        play.driver.Moment("selector");
        play.driver.Tap(option);
        return;
      }
      if (game.canvasGroupFolder->alpha > 0 && game.canvasGroupFolder->interactable) {
        const std::vector<Ref<Object>> options = Options(*game.contentFolder);
        if (options.empty()) return;
        // Dividing by 4 moves the folder's option on once in four seeds, while the selector's
        // option changes with each. Seeds 1 to 4 take option 0 and seeds 5 to 8 option 1, so runs
        // side by side mix the two choices.
        const Ref<Object> option = options[((seed - 1) / 4) % options.size()];
        play.driver.ScrollTo(option);
        play.driver.Moment("folder");
        play.driver.Tap(option);
        return;
      }
      // This comes before the counter goes up, so a call made while the bar is locked uses up no
      // step of the script.
      if (!game.IsPainting() || game.toolBar->locked) return;
      const ToolBar& bar = *game.toolBar;
      const Object& paper = *game.drawer->object;
      // The case is the count before this move, but inside the cases memory.painting is already
      // one higher. Case 4 thus draws row 5, at 0.8 of the height, and case 5 draws row 6, which
      // wraps to 0.2.
      switch (memory.painting++) {
        case 0:
          play.driver.Trace(Stroke(paper, 0));
          play.driver.Release();
          break;
        case 1:
          Touch(play, bar, "palette");
          break;
        // With seed 3 the handle goes to 0.2 + 0.12 * 3 = 0.56 of the strip's width, at half its
        // height.
        case 2:
          // A colour along the strip, which depends on the seed.
          play.driver.Drag(game.colorSelector->slider->handle,
                           Ui::ScreenRect(*game.colorSelector->object).min +
                               Vec2(0.2f + 0.12f * static_cast<float>(seed % 6), 0.5f) *
                                   Ui::ScreenRect(*game.colorSelector->object).size);
          break;
        case 3:
          Touch(play, bar, "wide");
          break;
        case 4:
        case 5:
          play.driver.Trace(Stroke(paper, memory.painting));
          play.driver.Release();
          break;
        case 6:
          Touch(play, bar, "pencil");
          play.driver.Trace(Stroke(paper, 5));
          play.driver.Release();
          break;
        case 7:
          // The picture is taken before the camera tool is touched, while the painting is still on
          // the screen.
          play.driver.Moment("painting");
          Touch(play, bar, "camera");
          break;
        default:
          // The count goes on rising here, so later calls land here too and wait until the game
          // has counted a photo.
          if (game.picturesTaken > 0) play.Leave();
          break;
      }
    });

}  // namespace
}  // namespace brinko::art
