/*
 * Shows the picture of what the user has to scan, with a text on a band below. The setters first
 * pick one of two looks, the normal one with the mask or the enlarged one without, and then pass
 * picture and text to Show, which hides whichever is missing. For art products the last picture,
 * text and product are remembered, so that a later call without a picture can show them again.
 */
#include "menus/shelf/ui_visual_reminder.h"

#include "content/async_experience_loader.h"
#include "core/app_modes.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "menus/shelf/ui_image_download.h"
#include "platform/base/strings.h"
#include "platform/storage/settings.h"
#include "shell/main_scene_link.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

constexpr char kCube[] = "UI/Modes/cubes";
constexpr char kBook[] = "UI/Modes/books";
constexpr char kArt[] = "UI/Modes/art";

}  // namespace

UIVisualReminder& UIVisualReminder::AddTo(Object& parent) {
  Object& panel = AddBox(parent, "VisualReminder", {.y = 0.54f, .w = 76, .h = 76});
  UIVisualReminder& reminder = panel.Add<UIVisualReminder>();
  reminder.imgMask =
      AddPanel(panel, "Mask", {}, {.color = kWhite.WithAlpha(0.7f), .radius = 16, .shadow = false});
  reminder.imgMask->takesTouches = false;
  reminder.imgTrackable = AddPicture(*reminder.imgMask->object, "Target", {}, {.w = -14, .h = -14});
  Image& band = AddPanel(panel, "Location", {.y = 0, .w = 140, .h = 30, .dy = -30});
  band.takesTouches = false;
  reminder.textLocation = AddLabel(*band.object, "Text", "", {.w = -10, .h = -4}, {.size = 10});
  return reminder;
}

void UIVisualReminder::SetCube() {
  SetNormalImgMask();
  Show(Picture(kCube), "");
}

void UIVisualReminder::SetBook() {
  SetNormalImgMask();
  const TQMODE book = AppModes::Instance().tqMode;
  Show(Picture(kBook),
       book == TQMODE::None ? Text() : Texts::GetTextUI("ui_tq_" + AsciiLower(NameOf(book))));
}

void UIVisualReminder::SetWendaru() {
  SetNormalImgMask();
  Show({}, Texts::GetTextUI("ui_daru_scan_target"));
}

void UIVisualReminder::SetLocationIndicator(Text text, Asset<Sprite> picture) {
  SetNormalImgMask();
  if (!picture && AppModes::IsCubeMode()) picture = Picture(kCube);
  if (!picture && AppModes::IsTqMode()) picture = Picture(kBook);
  // With no picture given and neither mode on, the present one stays.
  Show(picture ? picture : imgTrackable->sprite, std::move(text));
}

void UIVisualReminder::SetIndicatorProductMorvi(Text text, Asset<Sprite> picture, MORVIMODE mode) {
  MainSceneLink& link = MainSceneLink::Instance();
  // `mode` only serves to tell the pets book; names and the remembered state follow the product in
  // AppModes.
  const bool petsBook = mode == MORVIMODE::MDUP1 && !ExperienceWishes::Instance().needScanPet;
  petsBook ? SetMorviMDUP1ImgMask() : SetNormalImgMask();
  const MORVIMODE product = AppModes::Instance().morviMode;
  if (!picture) {
    const std::string key = AsciiLower(NameOf(product));
    link.shelf->ShowButtonShelfPetSelection(Settings::GetString(SettingKeys::MODE_MORVI) ==
                                            "MDUP1");
    // The text passed in is ignored here in favour of the remembered one.
    if (!petsBook && lastSpriteMorvi && product == lastProductMorvi) {
      Show(lastSpriteMorvi, lastTextIndicatorMorvi);
      return;
    }
    // The marker is read only if it is already stored, under the same pattern of name that
    // UIGridCover asks for; nothing is downloaded here.
    picture = petsBook ? Picture("UI/Modes/pets")
                       : UIImageDownload::GetSpriteFromFile("marker_morvi_" + key + ".jpg");
    if (text == "" && product != MORVIMODE::None) text = Texts::GetTextUI("morvi_product_" + key);
  }
  // Remembered before the fallback is applied: without a stored marker the general art picture is
  // shown but not kept, so the next call looks for the file again.
  lastSpriteMorvi = picture;
  lastTextIndicatorMorvi = text;
  lastProductMorvi = product;
  Show(picture ? picture : Picture(kArt), std::move(text));
}

void UIVisualReminder::SetProductInUse() {
  const AppModes& modes = AppModes::Instance();
  if (modes.appType == APPTYPE::BRINKO) {
    SetCube();
  } else if (modes.appType == APPTYPE::MORVI) {
    SetIndicatorProductMorvi("", {}, modes.morviMode);
  } else {
    SetBook();
  }
}

void UIVisualReminder::SetNormalImgMask() {
  imgMask->SetEnabled(true);
  imgTrackable->object->SetLocalScale(1);
}

void UIVisualReminder::SetMorviMDUP1ImgMask() {
  // Disables only the mask's image. Its object stays active, because the target picture is its
  // child.
  imgMask->SetEnabled(false);
  imgTrackable->object->SetLocalScale(1.5f);
}

void UIVisualReminder::Show(Asset<Sprite> picture, Text text) {
  // The tests of picture and text have to precede the moves that hand them over.
  imgMask->object->SetActive(static_cast<bool>(picture));
  imgTrackable->sprite = std::move(picture);
  textLocation->object->Parent()->SetActive(text != "");
  textLocation->text = std::move(text);
}

}  // namespace brinko
