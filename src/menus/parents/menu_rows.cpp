/*
 * Wraps the theme's builders with shared sizes and styles, and computes the places of what goes
 * inside a row. In a place, a negative width stands for the parent's width less that amount.
 */
#include "menus/parents/menu_rows.h"

#include "core/palette.h"
#include "core/texts.h"

namespace brinko::MenuRows {

using namespace theme;

Object& AddList(Object& section) {
  return *theme::AddList(section, "List", {.w = -6}, 5).content;
}

Object& AddCard(Object& list, std::string name, float height) {
  return *AddPanel(list, std::move(name), {.w = 1, .h = height}, {.radius = 8}).object;
}

Label& AddHeading(Object& list, Text text, int lines) {
  // One line of heading takes 18 units, two take 31.
  Object& row = AddBox(list, "Heading", {.w = 1, .h = 5 + 13.0f * lines});
  return AddLabel(row, "Text", std::move(text), Between(3, 3, -4, -2),
                  {.size = 10, .color = kPurple, .font = kName.font, .align = kName.align});
}

Label& AddNote(Object& list, std::string_view key, int lines) {
  return AddLabel(list, "Note", Texts::GetTextUI(key), {.w = 1, .h = 4 + 11.0f * lines}, kNote);
}

Button& AddButton(Object& list, std::string name, std::string_view key, Color color) {
  Object& row = AddBox(list, "ButtonRow", {.w = 1, .h = 36});
  return theme::AddButton(row, std::move(name), Texts::GetTextUI(key), {.w = 124, .h = 26}, color)
      .button;
}

// The centre moves by half the difference of the margins. Between(46, 6) gives a width of -52 and
// a dx of 20, which leaves 46 free at the left and 6 at the right.
Place Between(float left, float right, float height, float dy) {
  return {.w = -left - right, .h = height, .dx = (left - right) / 2, .dy = dy};
}

Place AtLeft(float distance, float side) {
  return {.x = 0, .w = side, .h = side, .dx = distance};
}

Place AtRight(float distance, float side) {
  // Negated, so that a positive distance leads inwards from the right edge.
  return {.x = 1, .w = side, .h = side, .dx = -distance};
}

Image& AddAvatar(Object& parent, std::string_view color, const Place& place) {
  // A name that the palette doesn't know falls back to green, so a badge always has a colour.
  const Color tint = Palette::GetBrinkoColorAvatar(color).value_or(Palette::green).color;
  Image& disc =
      AddPanel(parent, "Avatar", place, {.color = tint, .radius = kRound, .shadow = false});
  AddIcon(*disc.object, "person", {.spanX = 0.62f, .spanY = 0.62f});
  return disc;
}

void MarkInUse(Image& edge, bool inUse) {
  edge.color = (inUse ? Palette::green : Palette::grey).color;
}

}  // namespace brinko::MenuRows
