#include "games/letters/consonant_grid/consonant_grid.h"
#include "tools/drive/play/player.h"

namespace brinko::consonant_grid {
namespace {

struct Memory {
  /// A consonant has been touched, and the grid has not yet gone.
  bool picked = false;
};

const drive::Player kPlayer({"LIN_VIS_Grid_Initial_Consonantal_1",
                             "LIN_VIS_Grid_Medial_Consonantal_1",
                             "LIN_VIS_Grid_Final_Consonantal_1"},
                            [](drive::Play& play) {
                              const auto& game =
                                  play.Find<Challenge_LIN_VIS_Grid_Positions_Consonantal>();
                              Memory& memory = play.Remember<Memory>();
                              if (game.IsPlaying()) memory.picked = false;
                              if (!game.IsPlaying()) {
                                if (memory.picked || !game.gridGeneric->object->IsActive()) return;
                                std::vector<Ref<UIGridGenericCard>> open;
                                for (const Ref<UIGridGenericCard>& card :
                                     game.gridGeneric->templates) {
                                  if (!card->padlock || !card->padlock->IsActive())
                                    open.push_back(card);
                                }
                                if (open.empty()) return;
                                // Each seed's run picks its own consonant, so that runs together
                                // play them all.
                                const Ref<UIGridGenericCard> card =
                                    open[(play.driver.Options().driver.seed - 1) % open.size()];
                                if (card->used) return;
                                play.driver.ScrollTo(card->object);
                                play.driver.Tap(card->object);
                                memory.picked = true;
                                return;
                              }
                              if (!game.IsAsking()) return;
                              const bool right = !play.WantsMistake();
                              for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
                                if (card->IsDone() || card->IsCorrect() != right) continue;
                                play.driver.Tap(card->object);
                                return;
                              }
                            });

}  // namespace
}  // namespace brinko::consonant_grid
