/*
 * Fills one gap per call, using the same steps for all five exercises. The open gaps are asked for
 * afresh each time, so a gap that is still open after a wrong piece is simply met again.
 */
#include "games/phonemes/word_cards/word_cards.h"
#include "tools/drive/play/player.h"

namespace brinko::word_cards {
namespace {

const drive::Player kPlayer({"LIN_VIS_Vowel_Sequence_Cards_1", "LIN_VIS_Vowel_Sequence_Cards_2",
                             "LIN_VIS_Vowel_Sequence_Cards_3", "LIN_VIS_Consonant_Sequence_Cards_1",
                             "LIN_VIS_Consonant_Sequence_Cards_2"},
                            [](drive::Play& play) {
                              const auto& game =
                                  play.Find<Challenge_LIN_VIS_Vowel_Sequence_Cards_1>();
                              if (!game.IsAsking()) return;
                              const std::vector<Ref<Object>> gaps = game.OpenGaps();
                              if (gaps.empty()) return;
                              const Ref<Object> gap = gaps.front();
                              // The gap's name is also the name of the piece that belongs in it,
                              // so it serves as the right answer here.
                              play.driver.Drag(play.Choose(game.pieces->Dealt(), gap->name), gap);
                            });

}  // namespace
}  // namespace brinko::word_cards
