/*
 * Draws the waiting page. AddTo takes the next view from the shared LoadingViews, tints the page
 * with its colour, and adds the logo, the picture and the word. LayOutWord makes one object for
 * each letter and keeps them in letters, in reading order, which PulseLetters then goes round
 * again and again.
 */
#include "screens/loader/ui_images_loading.h"

#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/settings.h"
#include "shell/loading_views.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

struct ViewLoading {
  /// Names the picture, and the text of its word.
  std::string_view name;
  Color color;
};

// AddTo indexes this with what LoadingViews gives, so it needs a full row for every view up to
// kCount. A table that is too short would still compile, with empty names at its end.
constexpr std::array<ViewLoading, LoadingViews::kCount> kViews{{{"ui_loading_lion", kSky},
                                                                {"ui_loading_whale", kYellow},
                                                                {"ui_loading_frog", kRose},
                                                                {"ui_loading_rocket", kLilac},
                                                                {"ui_loading_cat", kMint}}};

void AddLogo(Object& page) {
  const std::string edition = Settings::GetString(SettingKeys::TYPE_APP);
  // These three editions have a logo file of their own name. Any other stored value, an empty one
  // included, gets the BRINKO logo with the motto under it.
  const bool partner = edition == "TQ" || edition == "MORVI" || edition == "ZEV";
  AddPicture(page, "Logo", Picture("Images/Logos/" + (partner ? edition : "BRINKO")),
             {.y = 0.87f, .w = 120, .h = 40});
  if (!partner) {
    AddLabel(page, "TextEA", Texts::GetTextUI("ui_loading_motto"),
             {.y = 0.87f, .w = -20, .h = 14, .dy = -26}, {.size = 9.5f});
  }
}

}  // namespace

void UIImagesLoading::AddTo(Object& canvas) {
  const ViewLoading& view = kViews[LoadingViews::Instance().Next()];
  Object& page = AddBox(canvas, "ImagesLoading");
  page.Add<Image>(Lighter(view.color, 0.35f));
  AddLogo(page);

  Object& disc =
      *AddPanel(page, "Disc", {.y = 0.56f, .w = 124, .h = 124}, {.radius = kRound}).object;
  AddPicture(disc, "Picture", Picture(fmt::format("Images/Loading/{}", view.name)),
             {.w = 88, .h = 88});
  // The letters scale with the screen: a canvas 600 high gives letters of 21.
  page.Add<UIImagesLoading>().LayOutWord(AddBox(page, "Word", {.y = 0.315f, .h = 20}),
                                         Texts::GetTextUI(view.name).ToUpper(),
                                         canvas.Rect().Height() * 0.035f);
}

void UIImagesLoading::LayOutWord(Object& container, const Text& word, float sizeLetter) {
  const float space = sizeLetter * 4 / 3;
  for (int index = 0; index < word.Length(); ++index) {
    Object& letter = container.AddRectChild("Letter");
    letter.Rect().SetSize(Vec2(sizeLetter));
    // Centres the word on its container. With letters of 21 the space is 28, so four letters stand
    // at -42, -14, 14 and 42. Dividing by 2.0f keeps the half step that an even number of letters
    // needs.
    letter.Rect().SetAnchoredPosition({(index - (word.Length() - 1) / 2.0f) * space, 0});
    Label& label = letter.Add<Label>(word[index], sizeLetter * 1.2f, kInk);
    label.font = Typeface::PrintBold;
    // The type is larger than the letter's box, so it must not be wrapped to fit.
    label.wrap = false;
    letters.emplace_back(letter);
  }
}

Task UIImagesLoading::PulseLetters() {
  // The check matters for an empty word: with no letter to wait on, the loop would spin without
  // ever giving the frame back. A round takes 0.2 seconds a letter, so one second for five.
  while (!letters.empty()) {
    for (const Ref<Object>& letter : letters) {
      letter->SetLocalScale(2);
      co_await Seconds(0.2f);
      letter->SetLocalScale(1);
    }
  }
}

}  // namespace brinko
