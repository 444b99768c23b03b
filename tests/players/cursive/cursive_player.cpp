#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/cursive/cursive_letters/cursive_letters.h"
#include "games/cursive/letter_pairs/letter_pairs.h"
#include "tests/drawing/support/child_trace.h"
#include "tools/drive/play/player.h"

namespace brinko::cursive {
namespace {

using tracing_test::ChildTrace;
using tracing_test::ReversedTrace;
using tracing_test::ToScreen;

struct Round {
  int chosen = 0;
  uint64_t seed = 1;
};

/// The strokes from the one due to the next lift of the finger, as one chain.
Stroke ChainFrom(const DynamicFreeTracing& judge, int first) {
  Stroke chain = judge.pattern[first];
  for (size_t k = first + 1; k < judge.pattern.size(); ++k) {
    if (glm::distance(chain.back(), judge.pattern[k].front()) >= 0.01f) break;
    chain.insert(chain.end(), judge.pattern[k].begin() + 1, judge.pattern[k].end());
  }
  return chain;
}

/// Traces the strokes due with a child's hand, or once in a level backwards, which is refused.
void TraceDue(drive::Play& play, const CursiveTracing& game) {
  DynamicFreeTracing& judge = *game.dynamic;
  const auto* drawing = dynamic_cast<DynamicFreeTracing::DrawingState*>(judge.CurrentState());
  if (!drawing || drawing->drawing) return;
  const Stroke chain = ChainFrom(judge, drawing->strokeIndex);
  const uint64_t seed = play.Remember<Round>().seed++;
  play.driver.Trace(
      ToScreen(judge, play.WantsMistake() ? ReversedTrace(chain, seed) : ChildTrace(chain, seed)));
}

/// Chooses the cards in turn, scrolling to them as a child would, and waits for the letter.
void ChooseCard(drive::Play& play, const CursiveTracing& game,
                const std::vector<Ref<Object>>& cards) {
  Round& round = play.Remember<Round>();
  const Ref<Object> card = cards.at(round.chosen++ % cards.size());
  play.driver.ScrollTo(card);
  play.driver.Tap(card);
  play.driver.Until([&] { return game.IsTracing(); }, "the letter to trace");
}

const drive::Player kCursiveLetters(
    {"KIN_LIN_Cursive_Letters_Uppercase", "KIN_LIN_Cursive_Letters_Lowercase"},
    [](drive::Play& play) {
      const auto& game = play.Find<Challenge_KIN_LIN_Cursive_Letters_Lower>();
      if (game.IsTracing()) return TraceDue(play, game);
      if (game.uIGridCursivesLetters->object->IsActive()) {
        std::vector<Ref<Object>> cards;
        for (const auto& card : game.uIGridCursivesLetters->templates)
          cards.push_back(card->object);
        ChooseCard(play, game, cards);
      } else if (game.gridGeneric->object->IsActive()) {
        std::vector<Ref<Object>> cards;
        for (const auto& card : game.gridGeneric->templates)
          cards.push_back(card->object);
        ChooseCard(play, game, cards);
      }
    });

/// A capital and then a small letter, each traced until the next button, and then the child
/// leaves: the game has no end of its own.
const drive::Player kLetterPairs(
    [](const std::string& slug) { return slug.find("_Letters_Pair_") != std::string::npos; },
    [](drive::Play& play) {
      const auto& game = play.Find<Challenge_KIN_LIN_Cursive_Letters_Pair>();
      if (!game.gridGeneric->object->IsActive() || game.gridGeneric->templates.empty()) return;
      std::vector<Ref<Object>> cards;
      for (const auto& card : game.gridGeneric->templates)
        cards.push_back(card->object);
      // A letter of the set in its two forms: each seed's run takes its own, so that runs
      // together trace them all.
      const int at =
          2 * static_cast<int>((play.driver.Options().driver.seed - 1) % (cards.size() / 2));
      const std::vector<Ref<Object>> pair{cards[at], cards[at + 1]};
      for (int letter = 0; letter < 2; ++letter) {
        play.driver.Until([&] { return game.gridGeneric->object->IsActive(); }, "the grid");
        ChooseCard(play, game, pair);
        while (game.canvasGroupButtonNext->alpha < 0.5f) {
          TraceDue(play, game);
          play.driver.Step(5);
        }
        play.driver.Tap(game.canvasGroupButtonNext->object);
      }
      play.driver.Until([&] { return game.gridGeneric->object->IsActive(); }, "the grid");
      play.Leave();
    });

}  // namespace
}  // namespace brinko::cursive
