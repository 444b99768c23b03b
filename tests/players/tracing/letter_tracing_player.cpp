#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/tracing/letter_tracing/letter_tracing_challenge_generic.h"
#include "tests/drawing/support/child_trace.h"
#include "tests/players/tracing/stroke_due.h"
#include "tools/drive/play/player.h"

namespace brinko::letter_tracing {
namespace {

struct Memory {
  uint64_t traces = 0;
  std::optional<int> pick;
  /// The letter has been touched, and the grid has not yet gone.
  bool picked = false;
};

const drive::Player kPlayer(
    {"LIN_VIS_Vocals_Script_Upper", "LIN_VIS_Vocals_Script_Lower", "LIN_VIS_Letters_Script_Upper",
     "LIN_VIS_Letters_Script_Lower", "KIN_LIN_Letters_Script_Upper_DXQ2S",
     "KIN_LIN_Letters_Script_Lower_DXQ2S"},
    [](drive::Play& play) {
      const auto& game = play.Find<LetterTracingChallengeGeneric>();
      Memory& memory = play.Remember<Memory>();
      if (game.numView == 1) memory.picked = false;
      if (game.numView == 0 && !memory.picked && game.gridGeneric->gridCreated &&
          !game.gridGeneric->templates.empty()) {
        // Each seed's run picks its own letter, so that runs together play them all.
        const auto& cards = game.gridGeneric->templates;
        if (!memory.pick)
          memory.pick = static_cast<int>((play.driver.Options().driver.seed - 1) % cards.size());
        const Ref<UIGridGenericCard> card = cards[*memory.pick];
        if (card->used) return;
        play.driver.ScrollTo(card->object);
        play.driver.Tap(card->object);
        memory.picked = true;
        return;
      }
      if (!game.IsTracing()) return;
      auto& judge = const_cast<DynamicFreeTracing&>(*game.dynamic);
      const Stroke stroke = StrokeDue(judge);
      if (stroke.empty()) return;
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
