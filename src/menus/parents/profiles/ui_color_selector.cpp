/*
 * Lets the user pick an avatar's colour from a palette that unfolds beside it. `AddTo` builds the
 * parts once, and `RefreshColorPalette` then colours the avatar, folds the palette and refills it.
 * A touch on a swatch stores the colour at once and refreshes after a short wait, so `Chosen` is
 * up to date before the palette folds.
 */
#include "menus/parents/profiles/ui_color_selector.h"

#include "menus/parents/menu_rows.h"
#include "theme/press_effect.h"

namespace brinko {

using namespace theme;

UIColorSelector& UIColorSelector::AddTo(Object& parent, const Place& row) {
  Object& box = AddBox(parent, "ColorSelector", row);
  UIColorSelector& selector = box.Add<UIColorSelector>();
  selector.avatar = MenuRows::AddAvatar(box, "", MenuRows::AtLeft(row.h / 2, row.h));
  Object& main = *selector.avatar->object;
  main.name = "ColorAvatarSelector";
  main.Add<PressEffect>();
  main.Add<Button>().onClick.Bind(selector, &UIColorSelector::TogglePalette);
  AddIcon(*AddPanel(main, "Hint", {.x = 0.85f, .y = 0.15f, .w = 11, .h = 11}, {.radius = kRound})
               .object,
          "pencil", {.w = -4, .h = -4}, kInk);

  // The avatar is as wide as the row is high, so the palette starts 3 units past it: at 28 in a
  // row 25 high.
  selector.palette =
      AddPanel(box, "Palette", MenuRows::Between(row.h + 3, -1), {.radius = 7}).object;
  selector.palette->Add<RowLayout>().spacing = Units(1.5f);
  // Comes last, since it writes to both the avatar and the palette.
  selector.RefreshColorPalette(selector.chosen);
  return selector;
}

void UIColorSelector::RefreshColorPalette(BrinkoColor color) {
  chosen = color;
  avatar->color = color.color;
  palette->SetActive(false);
  palette->DestroyChildren();
  int number = 0;
  for (const BrinkoColor& other : Palette::colorListAvatars) {
    // Colours are told apart by name. The chosen one is left out because the avatar already shows
    // it.
    if (other.name == color.name) continue;
    Object& swatch = *AddPanel(*palette, fmt::format("CS{}", ++number), {.w = 19, .h = 19},
                               {.color = other.color, .radius = kRound, .shadow = false})
                          .object;
    swatch.Add<Button>().onClick.Bind(*this, &UIColorSelector::SelectorTouch, other,
                                      Ref<Object>(swatch));
  }
}

void UIColorSelector::TogglePalette() {
  palette->SetActive(!palette->IsActiveSelf());
}

Task UIColorSelector::SelectorTouch(BrinkoColor color, Ref<Object> swatch) {
  chosen = color;
  AddIcon(*swatch, "check", {.spanX = 0.6f, .spanY = 0.6f});
  co_await Seconds(0.25f);
  // Uses `chosen` and not `color`: if a second swatch is touched during the wait, the first
  // refresh already shows the later choice.
  RefreshColorPalette(chosen);
}

}  // namespace brinko
