/*
 * Derives target names from compact tables. Cube faces are spelled out from kCubes once and then
 * shared. A workbook is put together anew at each call, from its base pages and the changes of the
 * editions in use, because the country and script edition are read from outside each time. The
 * look-ups by face, index or target name search these two results, while the other products have
 * plain lists.
 */
#include "ar/target_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "ar/workbook_pages.h"
#include "core/country.h"
#include "core/setting_keys.h"
#include "platform/storage/settings.h"

namespace brinko::TargetTables {
namespace {

struct CubeRow {
  /// The key of the companion's face; 0 for the cube that has none.
  char companion;
  // The middle part of the name, as in cube_06_number_0.
  std::string_view kind;
  // One character for each face, in capitals where it is a letter.
  std::string_view faces;
};

// The position gives the number: row 0 is cube 1. The rows hold 26 letters, 10 digits and 5
// specials, which with 7 companions make 48 faces.
constexpr CubeRow kCubes[kCubeCount] = {
    {'1', "letter", "ABCDE"}, {'2', "letter", "FGHIJ"},  {'3', "letter", "KLMNO"},
    {'4', "letter", "PQRST"}, {0, "letter", "UVWXYZ"},   {'6', "number", "01234"},
    {'C', "number", "56789"}, {'8', "special", "12345"},
};

/// How an entry of one edition differs from the base. An index past the end adds an entry.
struct Change {
  // Counts entries of the base table from 0; it is not a page number.
  int index;
  /// 0 and empty keep what the base has.
  int page;
  std::string_view target = {};
};

struct Edition {
  // The base table's name, so a script edition stands under WYJ11 and not WYJ11S.
  std::string_view table;
  /// The country "CO", or the name of a script-letter edition.
  std::string_view name;
  // Applied in this order, so added entries must come by rising index without gaps.
  std::vector<Change> changes;
};

// clang-format off
const std::vector<Edition> kEditions = {
  {"YWP3", "CO", {
    {11, 0, "marker_lowercase_a"}, {12, 0, "marker_lowercase_e"}, {13, 0, "marker_lowercase_o"},
    {14, 0, "marker_lowercase_i"}, {15, 0, "marker_lowercase_u"}}},
  {"DXQ1", "CO", {
    {10, 87}, {11, 97}, {12, 105}, {13, 113}, {14, 126},
    {15, 130, "cube_03_letter_m"}, {16, 134, "cube_04_letter_p"}, {17, 138, "cube_04_letter_s"},
    {18, 142, "cube_03_letter_l"}}},
  {"DXQ2", "CO", {
    {0, 5}, {4, 7}, {5, 44}, {6, 55}, {7, 58}, {10, 60}, {11, 64}, {12, 70}, {13, 76}, {14, 86},
    {15, 97}, {16, 106}, {17, 124}, {18, 128}, {19, 135},
    {20, 136, "cube_01_letter_d"}, {21, 141, "cube_03_letter_n"}, {22, 146, "cube_01_letter_b"},
    {23, 151, "cube_05_letter_v"}, {24, 156, "cube_04_letter_r"}, {25, 161, "cube_02_letter_f"}}},
  {"WYJ11", "w11s", {
    {0, 0, "marker_script_a"}, {1, 0, "marker_script_e"}, {2, 0, "marker_script_i"},
    {3, 0, "marker_script_o"}, {4, 0, "marker_script_u"}, {6, 0, "marker_script_consonants_1"},
    {7, 0, "marker_script_la_el"}, {10, 0, "marker_script_la_los"}}},
  {"WYJ12", "w12s", {{0, 0, "marker_script_consonants_2"}}},
  {"WYJ20", "w20s", {{52, 0, "marker_script_la_el"}}},
};
// clang-format on

bool IsInUse(const Edition& edition) {
  // The country decides for "CO"; any other name must equal the stored secondary mode. The two
  // tests are independent, so a country edition and a script edition can be in use together.
  if (edition.name == "CO") return Country::FromCO();
  return Settings::GetString(SettingKeys::MODE_TQ_SECONDARY) == edition.name;
}

void Apply(const Change& change, std::vector<InfoPage>& pages) {
  // Only an index equal to the size adds an entry: with 15 pages, index 15 adds one, while 16
  // makes at() throw. The new entry takes its book code from the first page, so the base table
  // must not be empty.
  if (change.index == std::ssize(pages)) pages.push_back({.book = pages.front().book});
  // Taken after the possible push_back, which may move the pages and leave an earlier reference
  // dangling.
  InfoPage& page = pages.at(change.index);
  if (change.page != 0) page.numPage = change.page;
  if (!change.target.empty()) page.nameTrackable = change.target;
}

std::vector<TrackableInfoLocationCube> ListCubeFaces() {
  std::vector<TrackableInfoLocationCube> faces;
  for (int number = 1; number <= kCubeCount; ++number) {
    const CubeRow& cube = kCubes[number - 1];
    // Cube 5 has the key 0 and so gets no companion face.
    if (cube.companion)
      faces.push_back({fmt::format("cube_{:02}_companion", number), number, cube.companion});
    for (const char face : cube.faces) {
      // The name has the small letter and the record keeps the capital: 'A' on cube 1 gives
      // cube_01_letter_a with face 'A'. Digits pass through unchanged.
      const char lower = static_cast<char>(std::tolower(face));
      faces.push_back({fmt::format("cube_{:02}_{}_{}", number, cube.kind, lower), number, face});
    }
  }
  return faces;
}

}  // namespace

const std::vector<TrackableInfoLocationCube>& CubeFaces() {
  static const std::vector<TrackableInfoLocationCube> faces = ListCubeFaces();
  return faces;
}

// The face is compared as stored: 7 and 'C' give cube_07_companion, but 3 and 'm' give an empty
// name, because the letter is kept as 'M'. No key occurs twice on one cube.
std::string ReviewDW(int numCube, char face) {
  for (const TrackableInfoLocationCube& each : CubeFaces()) {
    if (each.numCube == numCube && each.face == face) return each.nameTrackable;
  }
  return {};
}

int CubeOf(std::string_view target) {
  const auto face =
      std::ranges::find(CubeFaces(), target, &TrackableInfoLocationCube::nameTrackable);
  return face == CubeFaces().end() ? 0 : face->numCube;
}

Names TrackablesCVORA() {
  Names names;
  for (const TrackableInfoLocationCube& face : CubeFaces()) {
    // Takes in the companion as well as the letters A to E, six names in all.
    if (face.numCube == 1) names.push_back(face.nameTrackable);
  }
  for (const InfoPage& page : Book("CVORA"))
    names.push_back(page.nameTrackable);
  return names;
}

TQMODE BaseEdition(TQMODE book) {
  // The script modes have no rows of their own in kEditions; their changes are listed under the
  // base table.
  switch (book) {
    case TQMODE::WYJ11S:
      return TQMODE::WYJ11;
    case TQMODE::WYJ12S:
      return TQMODE::WYJ12;
    case TQMODE::WYJ20S:
      return TQMODE::WYJ20;
    default:
      return book;
  }
}

// Returns a fresh copy, so the changes of an edition do not reach the shared base pages.
std::vector<InfoPage> Book(std::string_view table) {
  const auto book = std::ranges::find(AllWorkbookPages(), table, &WorkbookPages::table);
  if (book == AllWorkbookPages().end()) return {};

  // Pages of OTHERS carry the code COVERS, so a search by book finds them among the covers.
  // Editions below are still matched by the table's own name.
  const std::string code(table == "OTHERS" ? "COVERS" : table);
  std::vector<InfoPage> pages;
  for (const WorkbookPages::Page& page : book->pages)
    pages.push_back({page.number, std::string(page.target), code});
  for (const Edition& edition : kEditions) {
    if (edition.table != table || !IsInUse(edition)) continue;
    // For DXQ1 in the country CO, index 10 only gets page 87, while index 15 gets page 130 and the
    // target cube_03_letter_m.
    for (const Change& change : edition.changes)
      Apply(change, pages);
  }
  return pages;
}

// Builds the whole book to read one name, so a loop over many indexes is cheaper with a single
// call to Book.
std::string ReviewTQ(std::string_view table, int index) {
  const std::vector<InfoPage> pages = Book(table);
  return index >= 0 && index < std::ssize(pages) ? pages[index].nameTrackable : std::string();
}

TrackableInfoLocationBook PagesOf(std::string_view target) {
  TrackableInfoLocationBook location;
  for (const WorkbookPages& book : AllWorkbookPages()) {
    // Book applies the editions in use, so a target that an edition replaces is not found at that
    // entry. The pages are a temporary copy, which is why they can be moved out.
    for (InfoPage& page : Book(book.table)) {
      if (page.nameTrackable == target) location.AddInfoPage(std::move(page));
    }
  }
  return location;
}

Names Morvi(MORVIMODE product) {
  using enum MORVIMODE;
  static const std::map<MORVIMODE, Names> markers = {
      {MKOR1, {"marker_morvi_mkor1"}},
      {MKOR2, {"marker_morvi_mkor2"}},
      {MKOR3, {"marker_morvi_mkor3"}},
      {MZUL1, {"marker_morvi_mzul1"}},
      {MZUL2, {"marker_morvi_mzul2"}},
      {MZUL3, {"marker_morvi_mzul3"}},
      {MVEB1, {"marker_morvi_mveb1"}},
      {MJIT1, {"marker_morvi_mjit1"}},
      {MHEZ1, {"marker_morvi_mhez1"}},
      {MDUP1,
       {"marker_morvi_mdup1_dog", "marker_morvi_mdup1_cat", "marker_morvi_mdup1_dogheart",
        "marker_morvi_mdup1_petsclean", "marker_morvi_mdup1_cookies",
        "marker_morvi_mdup1_petshealth", "marker_morvi_mdup1_petssize",
        "marker_morvi_mdup1_dogball", "marker_morvi_mdup1_catheart", "marker_morvi_mdup1_food",
        "marker_morvi_mdup1_cleanhealh", "marker_morvi_mdup1_catball", "marker_morvi_mdup1_heart",
        kPetsCover}},
      {MNEP1, {"marker_morvi_mnep1_art"}},
      {MQIR1, {"marker_morvi_mqir1_dogfun"}},
      {MXOL1, {"marker_morvi_mxol1_dogcat"}},
      {MGUB1, {"marker_morvi_mgub1_puzzle"}},
      {MYUK1, {"marker_morvi_myuk1_catcolor"}},
  };
  // A product without a row gives an empty list.
  const auto found = markers.find(product);
  return found == markers.end() ? Names() : found->second;
}

// Both names also need their entries in the dispatch table, or the targets would be tracked and
// bring nothing.
Names Dino() {
  return {"marker_dino_velociraptor", "marker_dino_diplodocus"};
}

}  // namespace brinko::TargetTables
