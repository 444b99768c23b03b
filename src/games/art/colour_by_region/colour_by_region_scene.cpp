/*
 * Lays out the colouring game's board and registers the activity: the word's card at the top, the
 * sheet with its drawing layers in the middle, the progress bar and the palette below. BuildScene
 * fills in the references, levels and pets that the game uses mostly without checking, so they
 * have to be set before it starts. A palette id is a position in kCrayons; the level table, the
 * pets and the palette rely on that, and the crayon names also lead to the cards that answers are
 * recorded on.
 */
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/turn_game.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "games/art/colour_by_region/colour_by_region.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fitters.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_1_Draw;
using Challenge_VIS_NAT_1::FillPattern;

struct Crayon {
  const char* name;
  Color color;
};

/// By palette id. The names are those of the colours' spoken clips.
constexpr Crayon kCrayons[] = {
    {"Yellow", Color::Hex(0xFFC83D)}, {"Blue", Color::Hex(0x2F80ED)},
    {"Red", Color::Hex(0xE63946)},    {"Orange", Color::Hex(0xFF8C2B)},
    {"Green", Color::Hex(0x2DB36F)},  {"Purple", Color::Hex(0x8E5CE0)},
    {"Brown", Color::Hex(0x8B5A3C)},  {"Black", Color::Hex(0x2B2D3A)},
};
// In the order of kCrayons, as each value serves as an index: Red is 2 and kCrayons[2] is red. A
// new colour needs the same place in both, and a card in Cards.
enum Crayons { Yellow, Blue, Red, Orange, Green, Purple, Brown, Black };

FillPattern Pattern(const char* word, int colour, std::vector<int> offered) {
  return {.experience = word, .color_id = colour, .colors = std::move(offered)};
}

// The pencil narrows from 0.09 to 0.06, and the last two levels offer four colours instead of
// three. A picture's own colour has to be among those it offers. Each level holds one picture more
// than the wins it asks for, 3 for 2 and then 4 for 3, so a level won without a mistake repeats
// none.
std::vector<Game::LevelDef> LevelTable() {
  return {
      {0.09f,
       {Pattern("apple", Red, {Red, Yellow, Blue}), Pattern("lemon", Yellow, {Yellow, Green, Red}),
        Pattern("orange", Orange, {Orange, Blue, Purple})}},
      {0.08f,
       {Pattern("strawberry", Red, {Red, Green, Yellow}),
        Pattern("leaf", Green, {Green, Purple, Orange}),
        Pattern("eggplant", Purple, {Purple, Yellow, Green}),
        Pattern("whale", Blue, {Blue, Orange, Red})}},
      {0.07f,
       {Pattern("carrot", Orange, {Orange, Green, Blue, Black}),
        Pattern("chick", Yellow, {Yellow, Purple, Orange, Blue}),
        Pattern("bear", Brown, {Brown, Black, Yellow, Green}),
        Pattern("tomato", Red, {Red, Orange, Blue, Yellow})}},
      {0.06f,
       {Pattern("cactus", Green, {Green, Blue, Brown, Red}),
        Pattern("penguin", Black, {Black, Yellow, Purple, Orange}),
        Pattern("frog", Green, {Green, Red, Yellow, Purple}),
        Pattern("crab", Red, {Red, Brown, Green, Blue})}},
  };
}

AudioSource& AddSilentSource(Object& object) {
  AudioSource& source = object.Add<AudioSource>();
  source.playOnWake = false;
  return source;
}

// Stretched to its box instead of keeping the picture's proportions, so that the layers of the
// sheet stay in line with each other.
Image& AddLayer(Object& sheet, std::string name) {
  Image& image = theme::AddPicture(sheet, std::move(name));
  image.preserveAspect = false;
  return image;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  Object& area = board.area;

  CanvasGroup& cardGroup = theme::AddBox(area, "CardArea", {.y = 0.9f, .h = 56}).Add<CanvasGroup>();
  game.cGroupCard = cardGroup;
  Image& face = theme::AddPanel(*cardGroup.object, "Card", {.x = 0.22f, .w = 56, .h = 56});
  auto& card = face.object->Add<Challenge_VIS_NAT_1::Card>();
  card.card_view = AddLayer(theme::AddBox(*face.object, "Picture", {.w = -8, .h = -8}), "Image");
  card.caption = theme::AddLabel(*cardGroup.object, "Name", {}, {.x = 0.64f, .w = 100, .h = 30},
                                 theme::kTitle);
  game.cardd = card;

  CanvasGroup& drawGroup =
      theme::AddBox(area, "DrawArea", {.y = 0.51f, .spanY = 0.6f}).Add<CanvasGroup>();
  game.cGroupDraw = drawGroup;
  Image& paper = theme::AddPanel(*drawGroup.object, "Paper", {}, {.radius = 14});
  paper.object->Add<AspectFitter>(AspectMode::FitInParent, 1.0f);
  Object& sheet = theme::AddBox(*paper.object, "Sheet", {.w = -14, .h = -14});
  Image& highlight = AddLayer(sheet, "Region");
  Image& under = AddLayer(sheet, "Drawing Under");
  Image& over = AddLayer(sheet, "Drawing Over");
  game.template_ = AddLayer(sheet, "Template");
  Object& surface = theme::AddBox(sheet, "Fill View");
  // Fully transparent: it is there to take the touches for the fill view, not to be seen.
  surface.Add<Image>(Color(0, 0, 0, 0)).takesTouches = true;
  auto& view = surface.Add<Challenge_VIS_NAT_1::FillView>();
  view.drawing_over = over;
  view.drawing_under = under;
  view.fill_hl = highlight;
  view.h_color1 = theme::kYellow.WithAlpha(0.7f);
  view.h_color2 = theme::kRed.WithAlpha(0.7f);
  view.errs = AddSilentSource(surface);
  view.errs->clip = kit::Effect("Touch/card_wrong");
  game.fill_view = view;
  Image& badge = theme::AddPanel(*paper.object, "Good", {.x = 1, .y = 1, .w = 34, .h = 34},
                                 {.color = theme::kGreen, .radius = theme::kRound});
  theme::AddIcon(*badge.object, "check", {.w = -12, .h = -12});
  // Hidden until OnPatternCompleted shows it; OnNewPattern hides it again.
  badge.object->SetActive(false);
  game.good_obj = badge.object;

  game.barProgress = AddLinearProgressBar(area, "Progress", {.y = 0.17f, .w = -60, .h = 16});
  game.barProgress->speed = 80;
  game.textPercentage =
      theme::AddLabel(area, "Percentage", {}, {.x = 1, .y = 0.17f, .w = 44, .h = 18, .dx = -24},
                      {.size = 10, .font = Typeface::PrintBold});

  Object& row = theme::AddBox(area, "Palette", {.y = 0.06f, .h = 40});
  auto& palette = row.Add<Challenge_VIS_NAT_1::ColorPalette>();
  palette.canvas = area;
  palette.button_sep = 0.26f;
  palette.button_size = 0.15f;
  // Added in table order, so that a colour's position in the palette equals its id.
  for (const Crayon& crayon : kCrayons)
    palette.colors.push_back({crayon.name, crayon.color, {}});
  palette.good_audio = AddSilentSource(row);
  palette.good_audio->clip = kit::Effect("Touch/card_success");
  palette.bad_audio = AddSilentSource(row);
  palette.bad_audio->clip = kit::Effect("Touch/card_wrong");
  game.palette = palette;

  // A copy of the shared table, because pet mode writes the dog and the cat over two of its
  // patterns and the table itself must keep its own.
  game.levels = ColourByRegionLevels();
  game.dog = Pattern("dog", Brown, {Brown, Blue, Yellow});
  game.cat = Pattern("cat", Orange, {Orange, Purple, Green});
  game.pencil_size = 0.08f;
}

// Each id has to match the one that SetPattern builds from the crayon's name: "Brown" gives
// "UAC_IAC_BROWN".
CardRows Cards() {
  CardRows rows{.general = "CAC_IAC"};
  for (const char* colour :
       {"YELLOW", "BLUE", "RED", "ORANGE", "GREEN", "PURPLE", "BROWN", "BLACK"})
    rows.unique.push_back({fmt::format("UAC_IAC_{}", colour), 1});
  return rows;
}

void Register() {
  Activities::Register({.slug = "VIS_NAT_1_Draw",
                        .build = BuildScene,
                        .cards = Cards(),
                        .hubs = {{CatalogueList::hubsTQ, "Painting"},
                                 {CatalogueList::hubsTQ, "PaintingCat"},
                                 {CatalogueList::hubsTQ, "PaintingDog"}}});
}

// Constructing this object hands Register over during static initialisation, so it needs no
// explicit call here.
const Activities::Registration kRegistration(Register);

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid.
const std::vector<Challenge_VIS_NAT_1_Draw::LevelDef>& ColourByRegionLevels() {
  static const std::vector<Challenge_VIS_NAT_1_Draw::LevelDef> levels = LevelTable();
  return levels;
}

}  // namespace brinko::art
