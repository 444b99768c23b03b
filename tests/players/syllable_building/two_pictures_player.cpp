/*
 * Plays a round in three stages, at most one a call: a colour, a picture, then the painting. The
 * game's own state tells which stage is due, and the one thing remembered between calls is whether
 * a wrong picture is still owed.
 */
#include "challenges/kit/word_pieces/two_pictures.h"
#include "drawing/widgets/palette/color_palette.h"
#include "tests/players/art/paint_region.h"
#include "tools/drive/play/player.h"

namespace brinko::kit {
namespace {

/// A wrong colour, when a mistake is wanted, is followed by a wrong picture.
struct Memory {
  bool wrongPicture = false;
};

/// Taps the colour, then the picture that the game asks for, and paints it.
const drive::Player kPlayer({"LIN_VIS_Coloring_Syllables_1", "LIN_VIS_Coloring_Consonantal_1",
                             "LIN_VIS_Coloring_Final_Syllable_1"},
                            [](drive::Play& play) {
                              const auto& game = play.Find<TwoPictureGame>();
                              if (!game.IsAsking() || game.selectingImage) return;
                              if (game.IsPainting()) {
                                // Without an evaluation, or with a paused one, nothing is painted,
                                // yet the call still ends here so that no colour or picture is
                                // tapped during painting.
                                if (game.fillView->eval && !game.fillView->eval->paused)
                                  drive::PaintRegion(play, *game.fillView);
                                return;
                              }
                              Memory& memory = play.Remember<Memory>();
                              if (!game.colorSelected) {
                                const auto& palette = *game.colorPalette;
                                if (!palette.correct_button) return;
                                // A palette with no wrong button never asks for a mistake, and the
                                // right colour is tapped.
                                if (!palette.incorrect_buttons.empty() && play.WantsMistake()) {
                                  memory.wrongPicture = true;
                                  play.driver.Tap(palette.incorrect_buttons.front()->object);
                                } else {
                                  play.driver.Tap(palette.correct_button->object);
                                }
                                return;
                              }
                              // The exchange clears the flag as it reads it, so one mistake runs:
                              // wrong colour, right colour, wrong picture, right picture.
                              const int slot = std::exchange(memory.wrongPicture, false)
                                                   ? game.wrongImage
                                                   : game.correctImage;
                              // The tap goes to the parent of the image's object, not to the
                              // image.
                              play.driver.Tap(game.images[slot]->object->Parent());
                            });

}  // namespace
}  // namespace brinko::kit
