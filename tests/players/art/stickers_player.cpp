/*
 * Makes a collage in steps: a brush stroke, a series of stickers placed and moved, the show, the
 * eraser, a photo and the way out. Memory's step says which comes next, and goes up only when the
 * canvas is ready for a move. The exit window and the choice of a place are handled before the
 * steps, because they belong to screens outside the canvas. Once the exit window has been
 * answered, seeing the places again ends the play.
 */
#include "drawing/surfaces/brush_drawer.h"
#include "games/art/painting/tool_bar.h"
#include "games/art/stickers/stickers.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/queries.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_Stickers_Histories_1;

struct Memory {
  int step = 0;
  bool leftCanvas = false;
};

/// The buttons of the sticker panel.
std::vector<Ref<Object>> PanelButtons(const Game& game) {
  std::vector<Ref<Object>> buttons;
  for (Object* child : game.stickersScroll->content->Children())
    buttons.push_back(*child);
  return buttons;
}

const drive::Player kPlayer(
    {"VIS_NAT_Stickers_Histories_1", "VIS_NAT_Stickers_Histories_2",
     "VIS_NAT_Stickers_Histories_3"},
    [](drive::Play& play) {
      const auto& game = play.Find<Game>();
      Memory& memory = play.Remember<Memory>();
      const uint64_t seed = play.driver.Options().driver.seed;
      // Tested first, since the window can lie over the canvas, whose location and step would
      // otherwise still ask for a move. Odd seeds save before leaving, even ones do not.
      if (game.exitWindowContainer->alpha > 0) {
        play.driver.Tap(game.exitWindowContainer->object->FindDeep(
            seed % 2 == 1 ? "ButtonSaveAndLeave" : "ButtonLeave"));
        memory.leftCanvas = true;
        return;
      }
      if (game.location == 0 && game.canvasGroupSelector->alpha > 0) {
        // Without this the player would choose another place and start over.
        if (memory.leftCanvas) {
          play.Leave();
          return;
        }
        std::vector<Ref<Object>> places;
        for (Object* row : game.contentInitial->Children()) {
          for (Object* option : row->Children())
            places.push_back(*option);
        }
        if (places.empty()) return;
        const Ref<Object> place = places[(seed - 1) % places.size()];
        play.driver.ScrollTo(place);
        play.driver.Moment("places");
        play.driver.Tap(place);
        return;
      }
      // Returning before the step is counted means that waiting for the bar or an animation skips
      // nothing.
      if (game.location != 1 || game.toolBar->locked || game.animating) return;
      const ToolBar& bar = *game.toolBar;
      const Rect paper = Ui::ScreenRect(*game.drawer->object);
      const int step = memory.step++;
      if (step == 0) {
        std::vector<Vec2> stroke;
        for (float x = 0.15f; x < 0.85f; x += 0.02f)
          stroke.push_back(paper.min + Vec2(x, 0.3f + 0.1f * std::sin(x * 9)) * paper.size);
        play.driver.Trace(stroke);
        play.driver.Release();
      } else if (step == 1) {
        play.driver.Tap(bar.Find("stickers")->object);
      } else if (step <= 12 && step % 2 == 0) {
        // Five stickers, chosen by the seed, each from the panel opened again.
        if (!game.PanelShown()) return;
        // Looked up afresh for each sticker, so the buttons are those that the panel holds now.
        const std::vector<Ref<Object>> buttons = PanelButtons(game);
        // Both factors spread the choice: with seed 1 and 10 buttons, step 2 takes (7 + 6) % 10 =
        // 3 and step 4 takes (7 + 12) % 10 = 9.
        const Ref<Object> sticker = buttons[(seed * 7 + step * 3) % buttons.size()];
        play.driver.ScrollTo(sticker);
        play.driver.Tap(sticker);
      } else if (step <= 11) {
        // The last sticker placed, moved aside, when no other one lies over it.
        const Ref<Object> last = game.stickersUsed.back()->object;
        if (drive::TouchPoint(*last))
          play.driver.Drag(last, paper.min + Vec2(0.2f + 0.06f * step, 0.6f) * paper.size);
        // Two of them grown or shrunk and turned with two fingers, the first on the sticker.
        const std::optional<Vec2> held = drive::TouchPoint(*last);
        // The point is sought again after the drag, because the sticker has moved and may now lie
        // under another. Without a free point there is no pinch.
        if (held && (step == 5 || step == 9)) {
          constexpr float kGap = 40;
          // Steps 5 and 9 are both odd, so an odd seed grows both stickers and an even one shrinks
          // both.
          const bool grow = (seed + step) % 2 == 0;
          // The middle lies half the gap, 20, to the right of the held point, which leaves the
          // first finger on the sticker itself.
          play.driver.Pinch(*held + Vec2(kGap / 2, 0), kGap, grow ? 1.6f : 0.7f, grow ? 25 : -20);
        }
        play.driver.Tap(game.stickerToolbarButtonAlt);
      } else if (step == 13) {
        play.driver.Moment("collage");
        play.driver.Tap(game.buttonPlayStickers);
      } else if (step == 14) {
        play.driver.Wait(3);
        play.driver.Moment("show");
      } else if (step == 15) {
        play.driver.Tap(bar.Find("eraser")->object);
        // A sticker that no other one covers.
        for (const Ref<Image>& sticker : game.stickersUsed) {
          // A covered sticker is passed over, as the touch would land on the one above it. If all
          // are covered, nothing is erased.
          if (!drive::TouchPoint(*sticker->object)) continue;
          play.driver.Tap(sticker->object);
          break;
        }
      } else if (step == 16) {
        play.driver.Tap(bar.Find("camera")->object);
      } else if (step >= 17 && game.picturesTaken > 0) {
        // The step stays at 17 or more, so this is tapped again on later calls until the exit
        // window shows and the branch at the top takes over.
        play.driver.Tap(play.driver.UntilReady("ButtonExitChallenge"));
      }
    });

}  // namespace
}  // namespace brinko::art
