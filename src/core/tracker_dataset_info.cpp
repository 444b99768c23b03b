/*
 * Works out which target database ids a workbook, an art product or a kind of account needs. Books
 * are looked up in a fixed table, with a default list for those it does not name, and a stored
 * setting can add the script database to some of them. The account list is the union of the base
 * list and many book lists, merged without duplicates, so it passes through the same table and
 * setting.
 */
#include "core/tracker_dataset_info.h"

#include <algorithm>

#include "core/app_modes.h"
#include "core/data_controller.h"
#include "core/setting_keys.h"
#include "platform/storage/settings.h"

namespace brinko::TrackerDatasetInfo {
namespace {

using enum TQMODE;

constexpr char kScriptDataset[] = "Brinko_TQ_Script";

// The books of a row share one list of ids. An empty scriptVariant means that the setting never
// adds the script database to the row.
struct BookRow {
  std::vector<TQMODE> books;
  Ids ids;
  /// The variant of the book that is printed in script letters, when there is one.
  std::string scriptVariant;
};

// Built on the first call and then shared by reference. The search stops at the first row that
// names a book, so a book should stand in one row only.
const std::vector<BookRow>& BookRows() {
  static const std::vector<BookRow> rows = {
      {{ZUQ1}, {"CatalogMX", "Brinko_TQ", "Brinko_TQ_Others", "Brinko_TQ_ZUQ1"}},
      {{ZUQ2}, {"CatalogMX", "Brinko_TQ", "Brinko_TQ_Others", "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ2"}},
      {{ZUQ3},
       {"CatalogMX", "Brinko_TQ", "Brinko_TQ_Others", "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ2",
        "Brinko_TQ_ZUQ3"}},
      {{QFZUQ},
       {"CatalogMX", "Brinko_TQ", "Brinko_TQ_Others", "Brinko", "Brinko_VORA_Cube",
        "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ2", "Brinko_TQ_ZUQ3"}},
      {{QZTMX},
       {"CatalogMX", "Brinko_VORA_Cube", "Brinko", "Brinko_TQ", "Brinko_TQ_Others",
        "Brinko_TQ_ZUQ2", "Brinko_TQ_ZUQ3", "Brinko_TQ_WYJ11", "Brinko_TQ_JQV1"}},
      {{QFMX},
       {"CatalogMX", "Brinko_VORA_Cube", "Brinko", "Brinko_TQ_Others", "Brinko_TQ",
        "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ2", "Brinko_TQ_ZUQ3", "Brinko_TQ_JQV1"}},
      {{QFCO},
       {"CatalogMX", "Brinko", "Brinko_TQ_Others", "Brinko_TQ", "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ2",
        "Brinko_TQ_ZUQ3", "Brinko_TQ_JQV1"}},
      {{QFWYJ},
       {"CatalogMX", "Brinko_VORA_Cube", "Brinko_TQ", "Brinko", "Brinko_TQ_Others",
        "Brinko_TQ_WYJ11", "Brinko_TQ_WYJ12", "Brinko_TQ_WYJ20", "Brinko_TQ_ZUQ3",
        "Brinko_TQ_ZUQ2"}},
      {{WYJ11, WYJ11S},
       {"Brinko_TQ_WYJ11", "Brinko", "Brinko_TQ_ZUQ1", "Brinko_TQ_Others"},
       "w11s"},
      {{WYJ12, WYJ12S},
       {"Brinko_TQ_WYJ12", "Brinko_TQ_WYJ11", "Brinko", "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ3",
        "Brinko_TQ", "Brinko_TQ_Others"},
       "w12s"},
      {{WYJ20, WYJ20S},
       {"Brinko_TQ_WYJ20", "Brinko_TQ_WYJ11", "Brinko_TQ_WYJ12", "Brinko", "Brinko_TQ_ZUQ2",
        "Brinko_TQ", "Brinko_TQ_Others"},
       "w20s"},
      {{WYJ30, WYJ30S}, {"Brinko_TQ_WYJ30M", "Brinko_TQ_Others"}},
      {{WYJ40, WYJ40S}, {"Brinko_TQ_WYJ40M", "Brinko_TQ_Others"}},
      {{DXQ3S},
       {"Brinko", "Brinko_TQ_WYJ20", "Brinko_TQ_WYJ12", "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ3",
        "Brinko_TQ_JQV1", "Brinko_TQ_Script", "Brinko_TQ_DXQ3S"}},
      {{DXQ1S, DXQ2S}, {"Brinko", "Brinko_TQ", "Brinko_TQ_DXQ1S"}},
      {{KVY3}, {"Brinko_TQ", "Brinko_TQ_KVY3"}},
      {{JQV1},
       {"Brinko_TQ_JQV1", "Brinko", "Brinko_TQ", "Brinko_TQ_WYJ20", "Brinko_TQ_WYJ12",
        "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ2", "Brinko_TQ_Others"}},
      {{VKT45},
       {"Brinko_TQ", "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ3", "Brinko_TQ_WYJ11", "Brinko_TQ_WYJ20",
        "Brinko_TQ_VKT45", "Brinko_TQ_VKT56", "Brinko_TQ_Others"}},
      {{VKT56},
       {"Brinko_TQ", "Brinko_TQ_WYJ11", "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ2", "Brinko_TQ_ZUQ3",
        "Brinko_TQ_VKT56", "Brinko_TQ_Others"}},
      {{VKT45_T2}, {"Brinko_TQ_ZUQ3"}},
      {{VKT56_T2}, {"Brinko_TQ"}},
  };
  return rows;
}

// Appends what the list does not hold yet and keeps the order: {"Brinko", "Brinko_TQ"} with
// {"CatalogMX", "Brinko_TQ"} becomes {"Brinko", "Brinko_TQ", "CatalogMX"}.
void AddToList(Ids& list, const Ids& more) {
  for (const std::string& id : more) {
    if (std::ranges::find(list, id) == list.end()) list.push_back(id);
  }
}

}  // namespace

Ids GetDatasetsBase() {
  return {"Brinko", "Brinko_TQ", "Brinko_VORA_Cube", "Wendaru"};
}

// For WYJ12 with the setting at "w12s", the seven ids of the row come back with the script
// database as the eighth. With "w11s" the seven stay alone.
Ids GetBookDatasets(TQMODE book) {
  for (const BookRow& row : BookRows()) {
    if (std::ranges::find(row.books, book) == row.books.end()) continue;
    // A copy, because the table is shared and the script id must not stay in it.
    Ids ids = row.ids;
    const std::string variant = Settings::GetString(SettingKeys::MODE_TQ_SECONDARY);
    // Without the test for empty, an empty setting would equal the empty scriptVariant of the rows
    // that have none.
    if (!variant.empty() && variant == row.scriptVariant) ids.push_back(kScriptDataset);
    return ids;
  }
  // None is in no row, so it gets this list.
  return {"CatalogMX", "Brinko_VORA_Cube", "Brinko", "Brinko_TQ", "Brinko_TQ_ZUQ2"};
}

Ids GetBookDatasets() {
  return GetBookDatasets(AppModes::Instance().tqMode);
}

Ids GetMorviDatasets(MORVIMODE product) {
  return AppModes::IsPetsMode(product) ? Ids{"Morvi_Pets"} : Ids{"Morvi", "Morvi3DColoring"};
}

Ids GetAccountDatasets() {
  if (!DataController::IsAParent() && !DataController::IsASchool()) return {};
  Ids ids = GetDatasetsBase();
  // The first step, None, uses the default list: it adds "CatalogMX" and "Brinko_TQ_ZUQ2" to the
  // four base ids, and its other three are there already.
  for (const TQMODE book : {None, ZUQ1, ZUQ2, ZUQ3, WYJ11, WYJ12, WYJ20})
    AddToList(ids, GetBookDatasets(book));
  // The books above bring the script database only when the setting matches their variant, so it
  // is added here in any case.
  AddToList(ids, {kScriptDataset});
  // A school stops here, without the further books and the art products that a parent gets.
  if (DataController::IsASchool()) return ids;
  for (const TQMODE book : {JQV1, KVY3, DXQ1S, DXQ3S, VKT45, VKT56})
    AddToList(ids, GetBookDatasets(book));
  AddToList(ids, {"Morvi", "Morvi_Pets", "Morvi3DColoring"});
  return ids;
}

}  // namespace brinko::TrackerDatasetInfo
