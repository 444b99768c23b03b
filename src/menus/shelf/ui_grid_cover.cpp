/*
 * Builds one card of the shelf from an ItemShelfInfo: caption, picture, border, checkmark and a
 * hidden spinner. The item's type decides the prefix of the caption's text id and where the
 * picture comes from, and art products get a second picture for their marker. The shelf binds the
 * button, and switches the spinner while datasets are fetched. The checkmark's active state is the
 * only record of the selection, so IsSelected depends on SetSelected.
 */
#include "menus/shelf/ui_grid_cover.h"

#include "core/hosts.h"
#include "core/texts.h"
#include "menus/shelf/lazy_picture.h"
#include "platform/base/strings.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

UIGridCover& UIGridCover::AddTo(Object& parent, const ItemShelfInfo& info) {
  using enum ItemShelfInfo::TYPE_ITEM;
  const std::string key = info.Key();
  const std::string title = info.type == TQ      ? "ui_tq_"
                            : info.type == MORVI ? "morvi_product_"
                                                 : "ui_shelf_";
  const Card card =
      AddCaptionedCard(parent, AsciiUpper(key), {}, {}, Texts::GetTextUI(title + key));
  card.caption->fontSize = Units(8.5f);
  UIGridCover& cover = card.object.Add<UIGridCover>();
  cover.info = info;
  cover.button = card.object.Add<Button>();

  if (info.type == TQ) {
    // Only workbooks take their cover from a host address; for the other types the picture is
    // looked up by key under UI/Shelf.
    PlaceAt(*card.picture.object, {.y = 0.62f, .spanX = 0.84f, .spanY = 0.66f});
    LazyPicture::AddTo(card.picture, Hosts::URL_COVERS_TQ_IMGS(), CoverFileName(key));
  } else {
    card.picture.sprite = Picture("UI/Shelf/" + key);
  }
  if (info.type == MORVI) {
    cover.marker = AddPicture(card.object, "Marker", {},
                              {.x = 0, .y = 1, .w = 17, .h = 17, .dx = 13, .dy = -13});
    LazyPicture::AddTo(*cover.marker, Hosts::URL_TRACKABLES_MORVI_IMGS(),
                       fmt::format("marker_morvi_{}.jpg", AsciiLower(info.slug)));
  }
  if (info.scriptLetters) {
    AddLabel(
        *AddPanel(card.object, "TagScript", {.x = 0, .y = 1, .w = 26, .h = 11, .dx = 15, .dy = -9},
                  {.color = kYellow, .radius = kRound})
             .object,
        "Text", Texts::GetTextUI("ui_shelf_script"), {.w = -3},
        {.size = 7, .font = Typeface::PrintBold});
  }

  cover.border = AddBorder(card.object, kMist, 10, 2);
  cover.checkmark =
      AddPanel(card.object, "Checkmark", {.x = 1, .y = 1, .w = 18, .h = 18, .dx = -6, .dy = -6},
               {.color = kGreen, .radius = kRound})
          .object;
  AddIcon(*cover.checkmark, "check", {.spanX = 0.7f, .spanY = 0.7f});
  cover.loader = AddSpinner(card.object, "Loader", {.y = 0.62f, .w = 24, .h = 24});
  cover.loader->SetActive(false);
  // Has to come after the border and the checkmark are set, since SetSelected dereferences both.
  cover.SetSelected(false);
  return cover;
}

void UIGridCover::SetSelected(bool selected) {
  checkmark->SetActive(selected);
  border->color = selected ? kGreen : kMist;
}

void UIGridCover::Bounce() {
  // The lambda holds its own reference to the card's object instead of `this`.
  Tween::Value(object, 1.0f, 1.1f, 0.5f, [card = object](float scale) {
    card->SetLocalScale(scale);
  }).Easing(Ease::Punch);
}

}  // namespace brinko
