#pragma once

#include <string>
#include <vector>

#include "shell/main_scene_link.h"

namespace brinko {

/// One product of the shelf.
struct ItemShelfInfo {
  enum class TYPE_ITEM { BRINKO, TQ, MORVI };

  TYPE_ITEM type = TYPE_ITEM::TQ;
  /// The name of its mode, as "WYJ11".
  std::string slug;
  /// An edition of the product, or empty.
  std::string slugSecondary;
  bool scriptLetters = false;
  /// Empty means every country.
  std::vector<std::string> onlyThisCountry;

  /// In lower case: what its name, voice and picture are filed under.
  std::string Key() const;
  bool IsOfferedIn(const std::string& country) const;
};

struct ShelfCategroyInfo {
  std::string idSubTitle;
  std::vector<ItemShelfInfo> items;
};

std::vector<ShelfCategroyInfo> ShelfCategories(ProductShelf::Line line);

/// The server's name for the cover of a workbook or edition.
std::string CoverFileName(const std::string& book);
/// Its spoken title among the built-in sounds.
std::string BookTitleClipPath(const std::string& book);

}  // namespace brinko
