/*
 * Builds the board of the road-tracing game and registers it under its slug together with its
 * cards. BuildScene puts the game component on the canvas object, then makes the tracing area and
 * gives the game a reference to each part as it is made. Nothing is traced or judged here; the
 * parts are only wired together.
 */
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/content_lookup.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/funny_dots.h"
#include "drawing/tracing/tracing_surface.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/art/pattern_trace/pattern_trace.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

using Game = Challenge_KIN_VIS_Pattern_Trace_1;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.canvas.object->Add<Game>();
  game.canvas = board.canvas;
  game.playArea = board.area;
  game.audioSource = board.canvas.object->Add<AudioSource>();
  game.audioSource->playOnWake = false;
  // Eating has a source of its own, so its clip can be set and played without replacing the one on
  // audioSource.
  game.eating = board.canvas.object->Add<AudioSource>();
  game.eating->playOnWake = false;

  Object& area = theme::AddBox(board.area, "TracingArea", {.y = 0.5f, .w = 180, .h = 180});
  theme::AddPanel(area, "Sheet", {}, {.color = theme::kPaper, .radius = 14});
  DynamicFreeTracing& judge = AddTracingSurface(area, "Surface", {.w = -12, .h = -12});
  judge.animationVel = 0.6f;
  game.dynamic = judge;

  FunnyDots& dots = area.Add<FunnyDots>();
  dots.dotsContainer = theme::AddBox(area, "Snacks");
  // The dots share the judge with the game, so both follow the same traced surface.
  dots.dynamic = judge;
  dots.dotScreamClip = LoadBuiltIn<AudioClip>("Sounds/Tracing/dot_scream");
  game.funnyDots = dots;

  game.uiParticleSystem = AddStarBurst(area);
  game.expGoalImage = theme::AddPicture(area, "Goal", {}, {.w = 44, .h = 44});
  theme::View3D& animal = theme::AddView3D(area, "Animal", {.w = 70, .h = 70});
  game.animal = animal.object->Get<Image>();
  game.animal->takesTouches = true;
  // The button sits on the object of the animal's picture, whose touches were turned on above, so
  // a tap on the animal reaches OnAnimalTouch.
  animal.object->Add<Button>().onClick.Bind(game, &Game::OnAnimalTouch);
  game.experienceContainer = animal;
  game.gridGeneric = AddGridGeneric(*board.canvas.object);
}

void Register() {
  Activities::Register({.slug = "KIN_VIS_Pattern_Trace_1", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::art
