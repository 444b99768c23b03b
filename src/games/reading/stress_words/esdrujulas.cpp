/*
 * Sets up the choosing and writing game with musical instruments: one board on which three right
 * words are to be found, then one on which those three are written. EsdrujulaRules feeds both the
 * game and Rounds, so that what is played and what is listed come from the same table. BuildScene
 * only puts the stages, the dealers and the notes in place; the cards come later, from the base
 * class's Deal.
 */
#include "games/reading/stress_words/esdrujulas.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::stress_words {
namespace {

using Game = Challenge_LIN_VIS_Identify_Esdrujulas_Words;

// Five right words and five others. A board takes three of each, so two of either kind are left
// out and the boards vary.
constexpr StressWord kWords[] = {
    {1, "xylophone", true},   {1, "triangle", true}, {1, "harmonica", true},  {1, "organ", true},
    {1, "zither", true},      {1, "flute", false},   {1, "accordeon", false}, {1, "violin", false},
    {1, "tambourine", false}, {1, "trumpet", false}};

constexpr Color kWood = Color::Hex(0xB7793F);
constexpr Color kPlank = Color::Hex(0x8A5527);

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& shelf = *theme::AddPanel(board.area, "Shelf", {.y = 0.55f, .w = -2, .spanY = 0.9f},
                                   {.color = kWood, .radius = 12})
                       .object;
  for (const float y : {0.02f, 0.51f}) {
    theme::AddPanel(shelf, "Plank", {.y = y, .w = -8, .h = 7}, {.color = kPlank, .radius = 3});
  }
  game.chooseStage = shelf;
  Object& grid = *theme::AddGrid(shelf, "Instruments", {.w = -8, .h = -10},
                                 {.cell = {52, 70}, .columns = 3, .spacing = 6})
                      .object;
  game.choices = AddChoiceCards(grid);

  // It lies over the same part of the board as the shelf, which works because Deal shows one stage
  // and hides the other.
  game.writeStage = theme::AddBox(board.area, "Writing", {.y = 0.55f, .spanY = 0.9f});
  game.written = AddWrittenWords(*game.writeStage, game);
  // Over the middle of the shelf, and no further out than the screen's sides.
  game.notes = AddStarBurst(shelf, "Notes");
  game.notes->reach = 0.4f;
  game.notes->amount = 10;
}

std::vector<kit::WordRound> Rounds() {
  return RoundsOf(EsdrujulaRules());
}

}  // namespace

// Made on the first call and shared after that. The single entry in targets makes a single
// choosing level, so the second instruction is the one for writing. As foundLeaves keeps its
// default, a found instrument stays on the shelf.
const Rules& EsdrujulaRules() {
  static const Rules kRules{.words = kWords,
                            .targets = {3},
                            .instructions = {"companion_select_instruments_esdrujula",
                                             "companion_write_esdrujulas_words"},
                            .notOfTheKind = "companion_word_is_not_esdrujula",
                            .wrongBannerStays = true,
                            .playsTheThing = true};
  return kRules;
}

namespace {

void Register() {
  // No card is given here, in keeping with the kNoCard that the touch and writing handlers record
  // with.
  Activities::Register({.slug = "LIN_VIS_Identify_Esdrujulas_Words",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
  kit::WordRounds::Register("LIN_VIS_Identify_Esdrujulas_Words", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::stress_words
