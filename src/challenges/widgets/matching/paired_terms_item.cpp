/*
 * Resolves what an item shows, each getter falling back from the item's own setting to a default;
 * GetIcon ends in GetSprite.
 */
#include "challenges/widgets/matching/paired_terms_item.h"

#include "core/texts.h"
#include "platform/assets/resources.h"
#include "shell/palettes.h"

namespace brinko::PairedTerms {

Asset<Sprite> PairedTermsItem::GetSprite(const VFS& vfs) const {
  // With variant "big_" and id "cat" this tries big_cat, cat_1, then sticker_cat_1, and the first
  // one found wins.
  for (const std::string& name : {imgVariant + id, id + "_1", "sticker_" + id + "_1"}) {
    if (Asset<Sprite> sprite = vfs.Get<Sprite>(name)) return sprite;
  }
  vfs.ReportMissing(imgVariant + id);
  return nullptr;
}

Asset<Sprite> PairedTermsItem::GetIcon(const VFS& vfs) const {
  Asset<Sprite> icon = Resources::Load<Sprite>("UI/" + iconButton);
  if (!icon) icon = vfs.Get<Sprite>(iconButton);
  return icon ? icon : GetSprite(vfs);
}

Color PairedTermsItem::GetColorBG() const {
  // White stands for unset, so each call on such an item asks the palette again.
  return colorBg == kWhite ? UIViewsController::GetColorBrinkoSecuencial() : colorBg;
}

Text PairedTermsItem::GetText() const {
  return value.IsEmpty() ? Texts::GetTextNameCharacter(id) : value;
}

}  // namespace brinko::PairedTerms
