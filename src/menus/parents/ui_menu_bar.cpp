/*
 * Lays out one button for each tab and colours the one in use. A touch goes to
 * UIMenuWindows::Display, which in turn calls Mark, so the colours also follow sections opened by
 * other means.
 */
#include "menus/parents/ui_menu_bar.h"

#include "core/texts.h"
#include "theme/press_effect.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;
using Section = UIMenuWindows::Section;

struct Tab {
  Section section;
  const char* name;
  std::string_view icon;
  std::string_view key;
};

constexpr Tab kTabs[] = {{Section::Progress, "TabProgress", "chart", "mw_tsn_0"},
                         {Section::Profiles, "TabProfiles", "person", "mw_tsn_1"},
                         {Section::Account, "TabAccount", "gear", "mw_tsn_2"}};

}  // namespace

UIMenuBar& UIMenuBar::AddTo(UIMenuWindows& menu, const Place& place) {
  Object& strip = *AddPanel(menu.Window(), "MenuBar", place, {.radius = 0}).object;
  UIMenuBar& bar = strip.Add<UIMenuBar>();
  const float width = 1.0f / std::size(kTabs);
  for (const Tab& tab : kTabs) {
    // The number of options so far gives the tab's place, so each must be stored before the next
    // box is made. With three tabs the centres are at 1/6, 1/2 and 5/6 of the width.
    Object& box =
        AddBox(strip, tab.name, {.x = (Count(bar.options) + 0.5f) * width, .spanX = width});
    box.Add<Image>(kClear);
    box.Add<PressEffect>();
    box.Add<Button>().onClick.Bind(menu, &UIMenuWindows::Display, tab.section);
    bar.options.push_back({tab.section, AddIcon(box, tab.icon, {.w = 18, .h = 18, .dy = 7}),
                           AddLabel(box, "Text", Texts::GetTextUI(tab.key), {.h = 12, .dy = -9},
                                    {.size = 8.5f, .font = Typeface::PrintBold})});
  }
  return bar;
}

void UIMenuBar::Mark(Section section) {
  // The courses have no tab of their own and are shown under the profiles. Otherwise no tab would
  // be coloured.
  if (section == Section::Courses) section = Section::Profiles;
  for (const Option& option : options) {
    const bool selected = option.section == section;
    option.icon->color = selected ? kBlue : Lighter(kSoftInk, 0.35f);
    option.text->color = selected ? kBlue : kSoftInk;
  }
}

}  // namespace brinko
