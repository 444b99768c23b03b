/*
 * Plays both home care exercises by passing the found game to the shared quiz step, which hears
 * the topic first and then answers cards.
 */
#include "games/pets/home_care/home_care.h"
#include "tests/players/pets/quiz_moves.h"

namespace brinko::pets {
namespace {

const drive::Player kPlayer({"INTER_VIS_Home_Care_1", "INTER_VIS_Home_Care_2"},
                            [](drive::Play& play) {
                              pets_players::QuizStep(play,
                                                     play.Find<Challenge_INTER_VIS_Home_Care_1>());
                            });

}  // namespace
}  // namespace brinko::pets
