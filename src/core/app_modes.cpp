/*
 * Restores from the settings which product the app was last used with, and answers questions about
 * it. The constructor turns each stored name into an enum value, with a fallback for names it does
 * not know, so later checks need not handle bad settings. The checks combine that shared state
 * with the country or with the order and names of the enumerators.
 */
#include "core/app_modes.h"

#include <algorithm>

#include "core/country.h"
#include "core/setting_keys.h"
#include "platform/base/strings.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

template <class T>
bool IsAnyOf(T value, std::initializer_list<T> values) {
  return std::ranges::find(values, value) != values.end();
}

ARDISPLAY StoredDisplay() {
  std::string stored = Settings::GetString(SettingKeys::MODE_AR);
  // Two older names are translated, "TQ" to "BOOKS" and "STANDARD" to "CUBES", and written back so
  // that the translation is needed only once.
  if (stored == "STANDARD" || stored == "TQ") {
    stored = stored == "TQ" ? "BOOKS" : "CUBES";
    Settings::SetString(SettingKeys::MODE_AR, stored);
  }
  const ARDISPLAY display = FromName<ARDISPLAY>(stored).value_or(ARDISPLAY::None);
  // Unknown, empty and "None" all end as CUBES, so the app never starts without a display mode.
  return display == ARDISPLAY::None ? ARDISPLAY::CUBES : display;
}

APPTYPE StoredAppType() {
  using enum APPTYPE;
  const APPTYPE type = FromName<APPTYPE>(Settings::GetString(SettingKeys::TYPE_APP)).value_or(None);
  // These two types are not resumed at start; the stored setting itself is left as it is.
  return IsAnyOf(type, {YUVO, DARU}) ? None : type;
}

/// Every book chosen on the shelf, the trial ones too, is the book again at the next start: the
/// mode is kept, and a book mode without its book would send the family to the shelf each time.
TQMODE StoredBook() {
  return AppModes::GetTQMode(Settings::GetString(SettingKeys::MODE_TQ));
}

}  // namespace

AppModes::AppModes()
    : ARDisplay(StoredDisplay()),
      appType(StoredAppType()),
      brinkoMode(GetBRINKOMode(Settings::GetString(SettingKeys::MODE_DW))),
      tqMode(StoredBook()),
      morviMode(GetMorviMode(Settings::GetString(SettingKeys::MODE_MORVI))) {}

// Assigning ARDisplay directly changes only the current run; going through here also makes it the
// mode of the next start.
void AppModes::SetByTouchActivities(ARDISPLAY display) {
  Instance().ARDisplay = display;
  Settings::SetString(SettingKeys::MODE_AR, NameOf(display));
}

// Decided by the enumerator's name, so renaming a book can move it in or out of the line.
bool AppModes::IsZUQ(TQMODE book) {
  return Contains(NameOf(book), "ZUQ");
}

bool AppModes::IsPetsMode(MORVIMODE product) {
  // Relies on the order of the enum: a product inserted between MDUP1 and MYUK1 counts as a pets
  // product.
  return product >= MORVIMODE::MDUP1 && product <= MORVIMODE::MYUK1;
}

bool AppModes::IsMXTQ() {
  return Country::FromMX() && IsTqMode();
}
bool AppModes::IsCOTQ() {
  return Country::FromCO() && IsTqMode();
}
bool AppModes::IsEnabledForMirandelMode() {
  // Needs both the edition's flag and the country; either alone is not enough.
  return Instance().isLaMirandelMode && Country::Code() == "AR";
}

TQMODE AppModes::GetTQMode(std::string_view slug) {
  return FromName<TQMODE>(slug).value_or(TQMODE::None);
}

BRINKOMODE AppModes::GetBRINKOMode(std::string_view slug) {
  return FromName<BRINKOMODE>(slug).value_or(BRINKOMODE::None);
}

MORVIMODE AppModes::GetMorviMode(std::string_view slug) {
  const MORVIMODE product = FromName<MORVIMODE>(slug).value_or(MORVIMODE::None);
  // QFCO is a valid name in this enum but is treated as no product, which also applies to a stored
  // setting read at start.
  return product == MORVIMODE::QFCO ? MORVIMODE::None : product;
}

std::vector<MORVIMODE> AppModes::GetProductsWhereUseChallenge(std::string_view slug) {
  using enum MORVIMODE;
  struct Row {
    std::vector<std::string_view> slugs;
    std::vector<MORVIMODE> products;
  };
  static const std::vector<Row> rows = {
      {{"VIS_NAT_Stickers_Histories_1", "VIS_MAT_Step_Drawing_1"}, {MHEZ1}},
      {{"VIS_NAT_Stickers_Histories_2", "VIS_NAT_Stickers_Histories_3"}, {MDUP1, MNEP1, MXOL1}},
      {{"VIS_KIN_Identify_Patterns_1"}, {MZUL1, MZUL2, MZUL3, MHEZ1, MYUK1}},
      {{"INTER_VIS_Home_Care_1", "INTER_VIS_Home_Care_2", "INTER_NAT_Home_Shower_1",
        "Pets_Morvi_Dogs", "Pets_Morvi_Cats", "VIS_KIN_Order_Size_Dogs_1",
        "VIS_NAT_Pet_Take_Care_1", "VIS_NAT_Pet_Take_Care_2"},
       {MDUP1}},
      {{"KIN_VIS_Runner_Pets_1", "KIN_VIS_Runner_Pets_2"}, {MDUP1, MQIR1}},
      {{"VIS_KIN_Identify_Volumes_1", "KIN_VIS_Modeling_Clay_1"}, {MKOR1, MKOR2, MKOR3}},
      {{"VIS_NAT_Home_Adopt_1"}, {MDUP1, MYUK1}},
      {{"VIS_MAT_Color_Mixer_1", "VIS_MAT_Color_Mixer_2"}, {MZUL1, MZUL2, MZUL3, MNEP1}},
      {{"VIS_NAT_3D_Coloring_1", "VIS_KIN_Master_Pieces_Morvi_1"}, {MVEB1, MJIT1}},
      {{"VIS_NAT_Feed_Pet_1", "VIS_NAT_Feed_Pet_2"}, {MDUP1, MGUB1}},
      {{"VIS_KIN_Chromatic_Circle_1"}, {MVEB1, MJIT1, MYUK1}},
  };
  // The first row that lists the slug decides, so a slug belongs in one row only.
  // "VIS_NAT_Home_Adopt_1" gives MDUP1 and MYUK1; an unlisted slug gives an empty list.
  for (const Row& row : rows) {
    if (std::ranges::find(row.slugs, slug) != row.slugs.end()) return row.products;
  }
  return {};
}

}  // namespace brinko
