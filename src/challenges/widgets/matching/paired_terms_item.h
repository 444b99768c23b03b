#pragma once

#include "content/vfs.h"
#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"

namespace brinko::PairedTerms {

enum class PairedType { IMAGE, TEXT, BUTTON_IMAGE };
enum class PairedColumn { LEFT, RIGHT };

/// One half of a pair; the two halves have the same id.
struct PairedTermsItem {
  PairedType type = PairedType::IMAGE;
  PairedColumn column = PairedColumn::LEFT;
  std::string id;
  int group = 0;
  /// Goes before the id in the picture's name.
  std::string imgVariant;
  /// When empty, the name of the word `id` is shown.
  Text value;
  /// White takes the palette's next colour.
  Color colorBg = kWhite;
  Color colorText = kBlack;
  std::string iconButton;

  Asset<Sprite> GetSprite(const VFS& vfs) const;
  Asset<Sprite> GetIcon(const VFS& vfs) const;
  Color GetColorBG() const;
  Text GetText() const;
};

/// The items of one level.
using PairedTermsDataset = std::vector<PairedTermsItem>;

}  // namespace brinko::PairedTerms
