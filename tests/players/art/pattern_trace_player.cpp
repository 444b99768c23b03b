/*
 * Picks one road from the grid, then draws the stroke that is due whenever the game is tracing.
 * Between the two it watches the animation of the current attempt and takes a picture halfway and
 * at the goal. The watching does not end the call, so a stroke can follow in the same one.
 */
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/art/pattern_trace/pattern_trace.h"
#include "tests/drawing/support/child_trace.h"
#include "tests/players/tracing/stroke_due.h"
#include "tools/drive/play/player.h"

namespace brinko::art {
namespace {

struct Memory {
  uint64_t traces = 0;
  bool picked = false;
  // The attempts last pictured on the way and at the goal. They are only compared with the current
  // one, never followed, so that an attempt gets each picture once.
  const ExperienceInCurve* walked = nullptr;
  const ExperienceInCurve* arrived = nullptr;
};

const drive::Player kPlayer({"KIN_VIS_Pattern_Trace_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_KIN_VIS_Pattern_Trace_1>();
  Memory& memory = play.Remember<Memory>();
  if (!game.IsPlaying()) {
    // Waits for the grid to be built, and does nothing between the tap on a card and the start of
    // play.
    if (memory.picked || !game.gridGeneric->gridCreated || game.gridGeneric->templates.empty())
      return;
    // Each seed's run takes its own road, so that runs together take them all.
    const auto& cards = game.gridGeneric->templates;
    const Ref<UIGridGenericCard> card =
        cards[(play.driver.Options().driver.seed - 1) % cards.size()];
    play.driver.ScrollTo(card->object);
    play.driver.Moment("roads");
    play.driver.Tap(card->object);
    memory.picked = true;
    return;
  }
  const ExperienceInCurve* attempt = game.currentCurveExp;
  // Doubling avoids a rounded half: on a path of 9 points this holds from point 5, as 2 * 5 >= 9
  // but 2 * 4 is not.
  const bool halfWay = attempt &&
                       attempt->animationState == ExperienceInCurve::AnimStateEIC::moving &&
                       2 * game.ppCurrent >= Count(game.strokePath);
  if (halfWay && memory.walked != attempt) {
    // The animal on its way, halfway along the road.
    play.driver.Moment("walking");
    memory.walked = attempt;
  }
  if (attempt && attempt->animationState == ExperienceInCurve::AnimStateEIC::complete &&
      memory.arrived != attempt) {
    // Its move at the goal, well under way.
    play.driver.Wait(1.2f);
    play.driver.Moment("at the goal");
    memory.arrived = attempt;
  }
  if (!game.IsTracing()) return;
  auto& judge = const_cast<DynamicFreeTracing&>(*game.dynamic);
  const Stroke stroke = letter_tracing::StrokeDue(judge);
  if (stroke.empty()) return;
  // Starts at 1 and goes up for wrong traces as well, so no two traces in a run are given the same
  // seed.
  const uint64_t seed = ++memory.traces;
  if (play.WantsMistake()) {
    play.driver.Trace(tracing_test::ToScreen(judge, tracing_test::ReversedTrace(stroke, seed)));
    return;
  }
  play.driver.Trace(tracing_test::ToScreen(judge, tracing_test::ChildTrace(stroke, seed)));
  play.driver.Moment("traced");
});

}  // namespace
}  // namespace brinko::art
