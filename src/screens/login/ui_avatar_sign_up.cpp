/*
 * Builds a button showing the chosen colour and, over the same place, a bar of coloured circles
 * that starts hidden. Touching the button opens the bar; touching a circle moves the checkmark,
 * recolours the avatar and closes the bar shortly after.
 */
#include "screens/login/ui_avatar_sign_up.h"

#include "core/texts.h"
#include "theme/theme.h"

namespace brinko::login {
namespace {

using namespace theme;

// Green comes first to match the starting value of brinkoColorAvatar, since AddTo puts the first
// checkmark on index 0.
constexpr std::array kColors{Palette::green, Palette::yellow, Palette::orange,
                             Palette::blue,  Palette::purple, Palette::pink};

}  // namespace

UIAvatarSignUp& UIAvatarSignUp::AddTo(Object& panel, const Place& place) {
  Object& root = AddBox(panel, "Avatar", place);
  auto& avatar = root.Add<UIAvatarSignUp>();

  Object& row = *AddPanel(root, "ButtonAvatar", {.w = -16}, {.radius = kRound}).object;
  avatar.avatarColor =
      AddPanel(row, "Color", {.x = 0, .w = 26, .h = 26, .dx = 16},
               {.color = avatar.brinkoColorAvatar.color, .radius = kRound, .shadow = false});
  AddIcon(*avatar.avatarColor->object, "person", {.w = -9, .h = -9});
  AddLabel(row, "Text", Texts::GetTextUI("ui_signup_choose_color"), {.w = -44, .h = -8, .dx = 14},
           {.size = 10, .align = TextAlign::Left});

  Object& bar = *AddPanel(root, "BarColors", {}, {.radius = kRound}).object;
  Object& circles = *AddRow(bar, "Colors", {}, 2).object;
  for (int index = 0; index < Count(kColors); ++index) {
    Button& circle = AddIconButton(circles, std::string(kColors[index].name), "check",
                                   {.w = 24, .h = 24}, kColors[index].color);
    circle.onClick.Bind(avatar, &UIAvatarSignUp::TouchColorSelector, index);
    // The circle's first child is its check icon. The icons are stored in the order of kColors, so
    // one index serves both lists: 2 is orange in each.
    avatar.checkmarks.emplace_back(circle.object->Child(0));
    avatar.checkmarks.back()->SetActive(index == 0);
  }
  bar.SetActive(false);
  avatar.barColors = bar;
  row.Add<Button>().onClick.Bind(bar, &Object::SetActive, true);
  return avatar;
}

void UIAvatarSignUp::TouchColorSelector(int index) {
  for (int each = 0; each < Count(checkmarks); ++each)
    checkmarks[each]->SetActive(each == index);
  brinkoColorAvatar = kColors[index];
  avatarColor->color = brinkoColorAvatar.color;
  // The half second lets the moved checkmark be seen before the bar goes.
  After(0.5f, [this] { barColors->SetActive(false); });
}

}  // namespace brinko::login
