/*
 * Builds the workbook's blackboards from a table and registers a template for each of its rows.
 * Build hangs everything drawn under one hidden stand: the frame, the slate, the text, the row of
 * circles and the buttons. It only lays out objects and stores their references in the board
 * component, whose own loading later supplies words and pictures and shows the stand. Within the
 * stand a smaller z is nearer to the child, which is how the flat layers are stacked.
 */
#include "games/syllables/blackboard/blackboard_templates.h"

#include "challenges/kit/game.h"
#include "games/syllables/blackboard/blackboard.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/text/text_3d.h"
#include "theme/art.h"
#include "theme/palette.h"

namespace brinko::blackboard {
namespace {

using Board = LIN_VIS_Blackboard_Sound_1;
using enum Board::AMODE;

struct ButtonWord {
  std::string id;
  std::string outsideChile;
};

struct Page {
  Board::AMODE mode;
  /// Where the page puts the template, right and up from its target, at half size and turned round.
  Vec2 place;
  std::vector<ButtonWord> words;
};

// The order matters: a row's position gives its template's number, so moving or inserting a row
// renames those after it.
const Page kPages[] = {
    {Circles,
     {-1.5f, 0.7f},
     {{"sun"}, {"cat"}, {"tomato"}, {"butterfly"}, {"carabinero", "police"}}},
    {OnlyVocals, {-1.5f, -2.5f}, {{"cooking_pot"}, {"bear"}, {"ring"}, {"grape"}, {"bee"}}},
    {OnlySyllables,
     {-1.5f, -2.5f},
     {{"moon"}, {"dove"}, {"shoe"}, {"elephant"}, {"pig_cl", "pig"}}},
    {Word, {-1.63f, -2.26f}, {{"monkey"}, {"table"}, {"soup"}, {"seal"}, {"lemon"}}},
    {Circles, {0, -2.26f}, {{"fish"}, {"cow"}, {"rabbit"}, {"crocodile"}, {"hippopotamus"}}},
};

constexpr Color kWood = Color::Hex(0xD9A066);
constexpr Color kSlate = Color::Hex(0x1F4D43);
// Wider than a button's 0.48 collider, so neighbouring buttons leave a gap of 0.04 and a touch
// cannot hit two.
constexpr float kButtonSpacing = 0.52f;

Object& AddSolid(Object& parent, std::string name, Primitive shape, Color color, Vec3 at,
                 Vec3 size) {
  Object& solid = parent.AddChild(std::move(name));
  solid.Add<MeshRenderer>(PrimitiveMesh(shape), Material::Unlit(color));
  solid.SetLocalPosition(at);
  solid.SetLocalScale(size);
  return solid;
}

Blackboard_Button& AddButton(Object& stand, const ButtonWord& word, float x) {
  Object& root = stand.AddChild(word.id);
  root.SetLocalPosition({x, 0.45f, -0.06f});
  // Tall enough for both the card and the circle under it, so touching the picture presses the
  // button too.
  root.Add<BoxCollider>(Vec3(0.48f, 0.84f, 0.1f));
  AddSolid(root, "Card", Primitive::Cube, kWhite, {0, 0.17f, 0}, {0.47f, 0.47f, 0.03f});
  AddSolid(root, "WhiteCircle", Primitive::Sphere, kWhite, {0, -0.25f, 0}, {0.34f, 0.34f, 0.03f});
  AddSolid(root, "GreenCircle", Primitive::Sphere, theme::kGreen, {0, -0.25f, -0.02f},
           {0.29f, 0.29f, 0.03f});
  const Asset<Sprite> speaker = theme::Icon("speaker");
  Object& icon = *root.AddChild("SoundIcon").Add<SpriteRenderer>(speaker).object;
  icon.SetLocalPosition({0, -0.25f, -0.05f});
  // The division makes the icon 0.19 wide whatever the size of its sprite.
  icon.SetLocalScale(0.19f / speaker->LocalRect().size.x);

  Blackboard_Button& button = root.Add<Blackboard_Button>();
  button.i18 = word.id;
  button.i18latam = word.outsideChile;
  // The renderer starts without a sprite; Blackboard_Button::Init sets it after the bundles have
  // loaded.
  button.picture = root.AddChild("Picture").Add<SpriteRenderer>();
  button.picture->object->SetLocalPosition({0, 0.17f, -0.03f});
  return button;
}

Object& AddCircles(Object& stand) {
  Object& row = stand.AddChild("Circles");
  row.SetLocalPosition({0, 1.5f, -0.06f});
  // Five discs, from x = -0.96 to 0.96, so a word in Circles mode can show at most five syllables.
  for (int place = -2; place <= 2; ++place) {
    Object& disc = AddSolid(row, "Circle", Primitive::Sphere, kWhite, {place * 0.48f, 0, 0},
                            {0.4f, 0.4f, 0.02f});
    // These values are scaled by the disc that holds the hole: 0.8 of 0.4 is 0.32, which leaves a
    // white ring 0.04 wide, and a z of -1 moves it just 0.02 forward.
    AddSolid(disc, "Hole", Primitive::Sphere, kSlate, {0, 0, -1}, {0.8f, 0.8f, 1});
  }
  // The circles share the slate with the text, so they stay hidden unless FillCircles shows them.
  row.SetActive(false);
  return row;
}

void Build(Object& root, const Page& page) {
  Board& board = root.Add<Board>();
  board.activityMode = page.mode;

  // Back over the target, which is all that our pages print, and leaning away from the child.
  Object& stand = root.AddChild("Stand");
  // Doubling makes up for the page's half size: the first page's {-1.5, 0.7} gives x = -3 and z =
  // 1.4 + 0.9 = 2.3.
  stand.SetLocalPosition({2 * page.place.x, 0.05f, 2 * page.place.y + 0.9f});
  stand.SetLocalEuler({60, 180, 0});
  stand.SetLocalScale(0.9f);
  stand.SetActive(false);
  board.stand = stand;

  AddSolid(stand, "Frame", Primitive::Cube, kWood, {0, 1.06f, 0}, {2.76f, 2.16f, 0.06f});
  AddSolid(stand, "Slate", Primitive::Cube, kSlate, {0, 1.5f, -0.02f}, {2.58f, 1.1f, 0.05f});
  board.bbText = stand.AddChild("Text").Add<Text3D>("", 38);
  board.bbText->font = Typeface::PrintBold;
  board.bbText->object->SetLocalPosition({0, 1.5f, -0.06f});
  board.circles = AddCircles(stand);

  // Centres the row for any number of words: five start at -0.52 * 4 / 2 = -1.04 and end at 1.04.
  float x = -kButtonSpacing * (Count(page.words) - 1) / 2;
  for (const ButtonWord& word : page.words) {
    board.buttons.emplace_back(AddButton(stand, word, x));
    x += kButtonSpacing;
  }
}

}  // namespace

void Register() {
  int number = 0;
  for (const Page& page : kPages) {
    Templates::Register(fmt::format("Prefabs/TQ/Blackboards/blackboard_sound_{}", ++number),
                        [&page](Object& root) { Build(root, page); });
  }
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::blackboard
