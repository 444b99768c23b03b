/*
 * Holds the shelf's fixed tables of categories and products, and derives the names under which a
 * product's files are found. ShelfCategories picks the table for a product line; the helpers Book,
 * Script and Art fill in its entries. Countries are not filtered here: each item carries its list,
 * and IsOfferedIn answers for one country.
 */
#include "menus/shelf/shelf_items.h"

#include "core/app_modes.h"
#include "core/language.h"
#include "platform/base/strings.h"

namespace brinko {
namespace {

using enum ItemShelfInfo::TYPE_ITEM;

// Must be in lower case, since CoverFileName looks for these inside the lowered code.
constexpr std::string_view kBooksWithSecondCover[] = {"w11s", "w12s",  "w20s",
                                                      "w12h", "qztmx", "qfmx"};

ItemShelfInfo Book(std::string slug, std::vector<std::string> countries = {}) {
  return {.type = TQ, .slug = std::move(slug), .onlyThisCountry = std::move(countries)};
}

// An edition is given when the script version shares its slug with the plain book: "WYJ11" with
// "w11s" keeps the slug but gets a key of its own. "DXQ1S" has its own slug and needs none.
ItemShelfInfo Script(std::string slug, std::string edition = {}) {
  return {.type = TQ,
          .slug = std::move(slug),
          .slugSecondary = std::move(edition),
          .scriptLetters = true};
}

std::vector<ItemShelfInfo> Art(const std::vector<std::string>& slugs) {
  std::vector<ItemShelfInfo> items;
  for (const std::string& slug : slugs) {
    items.push_back({.type = MORVI, .slug = slug});
  }
  return items;
}

/// Also the way back to the cubes, since the shelf does not close without a product.
ShelfCategroyInfo OwnProducts() {
  return {"ui_shelf_own", {{BRINKO, "CUBES"}, {BRINKO, "TOLVIN"}}};
}

std::vector<ShelfCategroyInfo> Workbooks() {
  return {
      {"ui_shelf_to_print",
       {Book("QFHD"), Book("QFZUQ"), Book("QFWYJ"), Book("QFMX", {"MX"}), Book("QZTMX", {"MX"}),
        Book("QFCO", {"CO"})}},
      {"ui_shelf_age_3", {Book("YWP3")}},
      {"ui_shelf_age_4",
       {Book("DXQ1"), Script("DXQ1S"), Book("KVY1"), Book("ZUQ1"), Book("VKT45"),
        Book("VKT45_T2", {"MX"})}},
      {"ui_shelf_age_5",
       {Book("DXQ2"), Script("DXQ2S"), Book("KVY2"), Book("ZUQ2"), Book("VKT56"),
        Book("VKT56_T2", {"MX"})}},
      {"ui_shelf_age_6",
       {Book("WYJ11"), Script("WYJ11", "w11s"), Book("WYJ12"), Script("WYJ12", "w12s"),
        Script("DXQ3S"), Book("KVY3"), Book("ZUQ3"), Book("JQV1")}},
      {"ui_shelf_age_7", {Book("WYJ20"), Script("WYJ20", "w20s")}},
      {"ui_shelf_age_8", {Book("WYJ30")}},
      {"ui_shelf_age_9", {Book("WYJ40")}},
      OwnProducts(),
  };
}

std::vector<ShelfCategroyInfo> ArtProducts() {
  std::vector<ShelfCategroyInfo> categories{
      {"ui_shelf_pets", Art({"MDUP1", "MNEP1", "MQIR1", "MXOL1", "MGUB1", "MYUK1"})},
      {"ui_shelf_school",
       Art({"MKOR1", "MKOR2", "MKOR3", "MZUL1", "MZUL2", "MZUL3", "MVEB1", "MJIT1", "MHEZ1"})},
      OwnProducts(),
  };
  // This removes the first category, so the pets must stay at the head of the table.
  if (AppModes::Instance().hidePetLineMorvi) categories.erase(categories.begin());
  return categories;
}

}  // namespace

std::string ItemShelfInfo::Key() const {
  // "WYJ11" gives "wyj11", and with the edition "w11s" it gives "w11s".
  return AsciiLower(slugSecondary.empty() ? slug : slugSecondary);
}

bool ItemShelfInfo::IsOfferedIn(const std::string& country) const {
  // The comparison is exact, so the country must be written in capitals as in the table, such as
  // "MX".
  return onlyThisCountry.empty() || std::ranges::count(onlyThisCountry, country) > 0;
}

std::vector<ShelfCategroyInfo> ShelfCategories(ProductShelf::Line line) {
  // Any line other than Workbooks gets the art products.
  return line == ProductShelf::Line::Workbooks ? Workbooks() : ArtProducts();
}

std::string CoverFileName(const std::string& book) {
  const std::string code = AsciiLower(book);
  // A match anywhere in the code counts: "QZTMX" becomes "tq_cover_qztmx_1.jpg", while "WYJ11"
  // contains none of the entries and becomes "tq_cover_wyj11.jpg". A new short entry could
  // therefore catch other books too.
  const bool second = std::ranges::any_of(
      kBooksWithSecondCover, [&](std::string_view each) { return Contains(code, each); });
  return fmt::format("tq_cover_{}{}.jpg", code, second ? "_1" : "");
}

std::string BookTitleClipPath(const std::string& book) {
  return fmt::format("Sounds/TQ/Names Titles/{}/title_name_{}", Language::Code(), AsciiLower(book));
}

}  // namespace brinko
