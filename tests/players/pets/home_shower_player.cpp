/*
 * Runs the shared quiz step until the game reports scrubbing, then takes over with one held press
 * that strokes across the pet. The game is asked for its phase on every call, so no memory is kept
 * here.
 */
#include "games/pets/home_shower/home_shower.h"
#include "hubs/pets/pet_realistic.h"
#include "tests/players/pets/quiz_moves.h"

namespace brinko::pets {
namespace {

using Game = Challenge_INTER_NAT_Home_Shower_1;

/// Answers as in every pet quiz, and once the sponge is out rubs the pet to and fro until it is
/// clean.
const drive::Player kPlayer({"INTER_NAT_Home_Shower_1", "INTER_NAT_Home_Shower_2"},
                            [](drive::Play& play) {
                              const Game& game = play.Find<Game>();
                              if (!game.Scrubbing()) {
                                pets_players::QuizStep(play, game);
                                return;
                              }
                              const std::optional<Vec2> pet =
                                  drive::TouchPoint(*game.obj3dPet->object);
                              if (!pet) return;
                              play.driver.Press(*pet);
                              // Scrubbing is checked before each stroke, and the cap of 40 lets
                              // the press end even if the pet is not yet clean.
                              for (int stroke = 0; stroke < 40 && game.Scrubbing(); ++stroke) {
                                // Stroke 0 goes 40 to the right of the touch point, stroke 1 goes
                                // 40 to its left, so later strokes span 80.
                                play.driver.MoveTo(*pet + Vec2(stroke % 2 == 0 ? 40 : -40, 0),
                                                   0.25f);
                                if (stroke == 4) play.driver.Moment("scrub");
                              }
                              play.driver.Release();
                            });

}  // namespace
}  // namespace brinko::pets
