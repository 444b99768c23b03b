#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/tracing/letter_tracing/letter_tracing_challenge_generic.h"
#include "tests/drawing/support/child_trace.h"
#include "tools/drive/play/player.h"

namespace brinko::letter_tracing {
namespace {

/// The stroke due and those that a finger joins to it without lifting.
Stroke StrokeDue(const DynamicFreeTracing& judge, int first) {
  Stroke chain = judge.pattern[first];
  for (size_t next = first + 1; judge.isCursive && next < judge.pattern.size(); ++next) {
    if (glm::distance(judge.pattern[next].front(), judge.pattern[next - 1].back()) > 0.01f) break;
    chain.insert(chain.end(), judge.pattern[next].begin() + 1, judge.pattern[next].end());
  }
  return chain;
}

struct Memory {
  uint64_t traces = 0;
};

const drive::Player kPlayer(
    {"LIN_VIS_Vocals_Script_Upper", "LIN_VIS_Vocals_Script_Lower", "LIN_VIS_Letters_Script_Upper",
     "LIN_VIS_Letters_Script_Lower", "KIN_LIN_Letters_Script_Upper_DXQ2S",
     "KIN_LIN_Letters_Script_Lower_DXQ2S"},
    [](drive::Play& play) {
      const auto& game = play.Find<LetterTracingChallengeGeneric>();
      Memory& memory = play.Remember<Memory>();
      if (game.numView == 0 && game.gridGeneric->gridCreated && !game.gridGeneric->templates.empty()) {
        // A letter of its own for each seed's run, so that every one gets played somewhere.
        const auto& cards = game.gridGeneric->templates;
        const Ref<UIGridGenericCard> card = cards[memory.traces % cards.size()];
        if (card->used) return;
        play.driver.ScrollTo(card->object);
        play.driver.Tap(card->object);
        return;
      }
      if (!game.IsTracing()) return;
      auto& judge = const_cast<DynamicFreeTracing&>(*game.dynamic);
      const auto* state = dynamic_cast<const DynamicFreeTracing::DrawingState*>(judge.CurrentState());
      if (!state || state->drawing) return;
      const Stroke stroke = StrokeDue(judge, state->strokeIndex);
      const uint64_t seed = ++memory.traces;
      if (play.WantsMistake()) {
        // The stroke from its wrong end, or for a dot a touch well away from it.
        const bool dot = PolylineLength(stroke) < 0.1f;
        std::vector<Vec2> wrong = dot ? std::vector<Vec2>{stroke.front() + Vec2(0.3f, 0.3f),
                                                          stroke.front() + Vec2(0.35f, 0.3f)}
                                      : tracing_test::ReversedTrace(stroke, seed);
        play.driver.Trace(tracing_test::ToScreen(judge, wrong));
        return;
      }
      play.driver.Trace(tracing_test::ToScreen(judge, tracing_test::ChildTrace(stroke, seed)));
    });

}  // namespace
}  // namespace brinko::letter_tracing
