/*
 * Taps the dealt number that bears the game's answer, with Choose deciding between it and a wrong
 * one.
 */
#include "games/syllable_building/count_syllables/count_syllables.h"
#include "tools/drive/play/player.h"

namespace brinko::count_syllables {
namespace {

const drive::Player kPlayer({"LIN_MAT_Count_Syllables_1", "LIN_MAT_Count_Syllables_2",
                             "LIN_MAT_Count_Syllables_3"},
                            [](drive::Play& play) {
                              const auto& game = play.Find<Challenge_LIN_MAT_Count_Syllables>();
                              if (!game.IsAsking()) return;
                              // Choose matches by object name, so an answer of 3 needs a dealt
                              // object called exactly "Number_3".
                              play.driver.Tap(play.Choose(game.numbers->Dealt(),
                                                          fmt::format("Number_{}", game.Answer())));
                            });

}  // namespace
}  // namespace brinko::count_syllables
