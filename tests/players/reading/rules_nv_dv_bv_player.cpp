/*
 * Joins one word per turn to its definition by dragging between two dots, both looked up by word,
 * one in the left container and one in the right.
 */
#include "challenges/widgets/matching/paired_terms_controller.h"
#include "games/reading/rules_nv_dv_bv/rules_nv_dv_bv.h"
#include "tests/players/paired_terms_dot.h"
#include "tools/drive/play/player.h"

namespace brinko::rules_nv_dv_bv {
namespace {

using Game = Challenge_LIN_VIS_Apply_Rules_NV_DV_BV_Venir;

/// Draws a line from a word still open to its definition, or to another one for a mistake.
const drive::Player kPlayer({"LIN_VIS_Apply_Rules_NV_DV_BV_Venir"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  bool& summarised = play.Remember<bool>();
  // Comparing with the state remembered from the last turn records the moment once per showing; it
  // comes before the IsAsking check so that a summary shown while nothing is asked still counts.
  if (game.summary->IsActive() != summarised) {
    summarised = game.summary->IsActive();
    if (summarised) play.driver.Moment("summary");
  }
  if (!game.IsAsking()) return;
  const PairedTerms::PairedTermsController& pairs = *game.pairs;
  std::vector<std::string> open;
  for (const std::string& word : game.WordsInGame()) {
    const Ref<Object> dot = PairedDot(pairs, pairs.containerL, word);
    if (dot && !dot->Get<PairedTerms::PairedTermsConnector>()->IsCompleted()) open.push_back(word);
  }
  if (open.empty()) return;
  const std::string& word = open.front();
  // A mistake needs a second open word: with a, b and c open, a is dragged to c's definition, but
  // a last word goes to its own.
  const std::string& to = open.size() > 1 && play.WantsMistake() ? open.back() : word;
  play.driver.Drag(PairedDot(pairs, pairs.containerL, word),
                   PairedDot(pairs, pairs.containerR, to));
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::rules_nv_dv_bv
