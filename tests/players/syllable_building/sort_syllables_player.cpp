/*
 * Fills the slots one drag a call, pairing piece and slot by name, and marks a moment once a drag
 * has ended the asking.
 */
#include "games/syllable_building/sort_syllables/sort_syllables.h"
#include "tools/drive/play/player.h"

namespace brinko::sort_syllables {
namespace {

/// Drags a syllable left onto an empty slot that bears it, or with a mistake onto another.
const drive::Player kPlayer({"LIN_VIS_Form_Words_Contain_1", "LIN_VIS_Form_Words_Contain_2",
                             "LIN_VIS_Form_Words_Contain_3", "LIN_VIS_Form_Words_Contain_4",
                             "LIN_VIS_Form_Words_Contain_5"},
                            [](drive::Play& play) {
                              const auto& game =
                                  play.Find<Challenge_LIN_VIS_Form_Words_Contain_1>();
                              if (!game.IsAsking()) return;
                              std::vector<Ref<Object>> open;
                              for (const Ref<Object>& slot : game.slots->Dealt()) {
                                // Filled slots are left out so that a syllable that occurs twice
                                // finds its free place: with two slots of one name and the first
                                // filled, only the second can be chosen.
                                if (!game.IsFilled(*slot)) open.push_back(slot);
                              }
                              Ref<Object> piece;
                              for (const Ref<Object>& each : game.pieces->Dealt()) {
                                // There is no break, so the last active piece is the one dragged.
                                if (each->IsActiveSelf()) piece = each;
                              }
                              if (!piece || open.empty()) return;
                              play.driver.Drag(piece, play.Choose(open, piece->name));
                              play.driver.Wait(0.3f);
                              // Still asking after the drag means that slots remain or the drop
                              // was wrong, so the wait and the moment are kept for the drag that
                              // completes the word.
                              if (game.IsAsking()) return;
                              play.driver.Wait(1.5f);
                              play.driver.Moment("formed");
                            });

}  // namespace
}  // namespace brinko::sort_syllables
