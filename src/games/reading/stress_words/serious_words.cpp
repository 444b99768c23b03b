/*
 * Sets up the choosing and writing game in a food shop: a board that asks for three words, one
 * that asks for four, and the writing of those four. GraveRules supplies the words and lines to
 * the game and to Rounds. BuildScene lays out the shop with empty pictures and an empty 3D view,
 * and Prepare fills them before the base class deals the cards.
 */
#include "games/reading/stress_words/serious_words.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "platform/model/model.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::stress_words {
namespace {

using Game = Challenge_LIN_VIS_Identify_Serious_Words;

constexpr std::string_view kRobot = "tq_wyj40_pumbi";

// Oranges, cherries and pears stand at both levels, which is why a word is judged by its level and
// id together. Level 1 has seven right words for the three it asks, level 2 ten for its four. The
// others fill a board up to six, so level 2 needs at least two of them and has four.
constexpr StressWord kWords[] = {
    {1, "apples", true},       {1, "sugar", true},     {1, "strawberries", true},
    {1, "oranges", true},      {1, "cherries", true},  {1, "pears", true},
    {1, "almonds", true},      {1, "coffee", false},   {1, "rice", false},
    {1, "tuna", false},        {1, "yogurt", false},   {1, "blueberries", false},
    {1, "cauliflower", false}, {1, "broccoli", false}, {1, "bananas", false},
    {2, "chestnuts", true},    {2, "cherries", true},  {2, "chocolate", true},
    {2, "peach", true},        {2, "kiwi", true},      {2, "tangerines", true},
    {2, "oranges", true},      {2, "nectar", true},    {2, "pears", true},
    {2, "grapefruit", true},   {2, "bonbon", false},   {2, "cake_2", false},
    {2, "parsley", false},     {2, "puree", false}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  // Built without a sprite. Prepare finds the background and the frame by the names given here, so
  // a change of name has to be made in both places.
  Object& shop =
      *theme::AddPicture(board.area, "ShopBg", {}, {.y = 0.58f, .w = -2, .spanY = 0.84f}).object;
  theme::AddPicture(shop, "ShopFrame");
  game.chooseStage = shop;
  Object& grid = *theme::AddGrid(shop, "Products", {.y = 0.46f, .w = -10, .spanY = 0.78f},
                                 {.cell = {52, 70}, .columns = 3, .spacing = 6})
                      .object;
  game.choices = AddChoiceCards(grid);

  game.writeStage = theme::AddBox(board.area, "Writing", {.y = 0.58f, .spanY = 0.84f});
  game.written = AddWrittenWords(*game.writeStage, game);
  // Under the shop at the left, over the bare start of the level bar, clear of its stars.
  game.robot =
      theme::AddView3D(board.area, "Robot", {.x = 0.14f, .y = 0.09f, .w = 44, .h = 50}).object;
}

std::vector<kit::WordRound> Rounds() {
  return RoundsOf(GraveRules());
}

}  // namespace

const Rules& GraveRules() {
  // Three instructions go with two targets: currentLevel 0 asks for three words, 1 for four, and 2
  // is the writing.
  static const Rules kRules{
      .words = kWords,
      .targets = {3, 4},
      .instructions = {"companion_select_serious_words", "companion_select_4_serious_words",
                       "companion_write_serious_words"},
      .notOfTheKind = "companion_word_is_not_serious",
      .foundLeaves = true,
      .stickerOf = [](std::string_view id) -> std::string_view {
        // Only the sticker is borrowed; the word keeps its own id for its name and its clip.
        return id == "cake_2" ? "cake" : id;
      }};
  return kRules;
}

void Game::Prepare() {
  // The base class comes first: it sets the levels and shuffles the words, without which Deal
  // would have nothing to draw on.
  ChooseThenWrite::Prepare();
  object->FindDeep("ShopBg")->Get<Image>()->sprite = Picture("shop_bg");
  object->FindDeep("ShopFrame")->Get<Image>()->sprite = Picture("shop_frame");
  theme::View3D& view = *robot->Get<theme::View3D>();
  // Where no model is had, the view stays empty and the game goes on without the figure.
  if (const Asset<Model> model = vfs.Require<Model>(kRobot)) {
    Object& figure = model->Instantiate(&view.Stage());
    figure.SetLocalEuler({0, 180, 0});
    // Framed last, once the figure stands on the stage and has been turned.
    view.FrameThing(0.9f);
  }
}

namespace {

void Register() {
  Activities::Register({.slug = "LIN_VIS_Identify_Serious_Words",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
  kit::WordRounds::Register("LIN_VIS_Identify_Serious_Words", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::stress_words
