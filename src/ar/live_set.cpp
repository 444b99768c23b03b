/*
 * Works out which tracker databases to load and which target names to look for in each mode. A
 * book starts from its own targets, taken from a catalogue's selection or from the workbook table,
 * and then gains the dinosaurs, covers and TV markers. Each call builds a new set from the
 * settings of that moment, so a set made earlier does not follow a later change of country or
 * script edition.
 */
#include "ar/live_set.h"

#include <algorithm>
#include <map>

#include "ar/target_tables.h"
#include "core/app_modes.h"
#include "core/tracker_dataset_info.h"

namespace brinko {
namespace {

using enum TQMODE;
using TargetTables::Names;

/// A catalogue prints a selection of other books' targets.
const std::map<TQMODE, Names> kCatalogues = {
    {QFWYJ,
     {"cube_03_letter_m", "marker_wyj11_consonants", "marker_wyj11_identify_words_d",
      "marker_wyj11_clock_sand", "marker_wyj11_strong_r", "marker_wyj12_classify_y_words_syllables",
      "marker_zuq3_102_integration_syllables_space_1", "marker_wyj11_order_words_hoy_soy_feliz",
      "marker_wyj20_group_words_dr", "marker_wyj20_read_words_diphthong",
      "marker_wyj20_recognize_common_proper_nouns", "marker_stand_mx_2"}},
    {QFCO,
     {"marker_nest", "cube_05_letter_u", "marker_activity_kin_tracing_letters_up_low_2",
      "marker_activity_lin_space_letters", "cube_06_companion", "marker_activity_log_counting",
      "marker_zuq1_13_identify_number_syllables_1", "marker_zuq2_31_capture_final_syllable_1",
      "marker_zuq1_59_syllabic_manipulation_1", "marker_stand_mx_2", "marker_zuq2_73_lion",
      "marker_activity_inter_help_others", "marker_activity_kin_tracing_shapes", "cube_03_letter_n",
      "marker_jqv1_microphone_green", "marker_zuq1_24_counting_syllables_2",
      "marker_zuq2_41_objects_syllables_2", "marker_zuq3_62_sound_consonantal_cards_1"}},
    {QFMX,
     {"marker_nest", "cube_05_letter_u", "marker_activity_kin_tracing_letters_low_cur_2",
      "marker_activity_lin_space_letters", "cube_06_companion", "marker_activity_log_counting",
      "marker_zuq1_13_identify_number_syllables_1", "marker_zuq2_31_capture_final_syllable_1",
      "marker_zuq1_59_syllabic_manipulation_1", "marker_stand_mx_2", "marker_zuq2_73_lion",
      "marker_activity_inter_help_others", "marker_activity_kin_tracing_shapes", "cube_03_letter_n",
      "marker_zuq1_24_counting_syllables_2", "marker_zuq2_41_objects_syllables_2",
      "marker_zuq3_62_sound_consonantal_cards_1", "marker_jqv1_microphone_green"}},
    {QZTMX,
     {"marker_cover_catalog_2024", "marker_stand_mx_2", "cube_07_number_5",
      "marker_activity_log_counting", "marker_activity_inter_help_others",
      "marker_activity_lin_space_letters", "marker_zuq2_31_capture_final_syllable_1",
      "marker_zuq3_62_sound_consonantal_cards_1", "marker_jqv1_train",
      "marker_wyj11_order_words_hoy_soy_feliz", "marker_consonantal_groups_fr_fl"}},
};

/// A page that a book prints beyond its own table: the targets' table gives these pages content
/// of their own in that book, which they can only bring if the tracker looks for them there.
const std::map<TQMODE, Names> kBorrowedPages = {
    {DXQ3S, {"marker_zuq3_73_final_consonant_sound_1"}},
};

// Keeps repeated names. The two lists must be different objects, since inserting a vector into
// itself is not allowed.
void Append(Names& names, const Names& more) {
  names.insert(names.end(), more.begin(), more.end());
}

// Checks against everything gathered so far, including names just added from this table, so a
// target with two entries there goes in once. A table that is not known has no pages and adds
// nothing.
void AppendNew(Names& names, std::string_view table) {
  for (const InfoPage& page : TargetTables::Book(table)) {
    if (std::ranges::count(names, page.nameTrackable) == 0) names.push_back(page.nameTrackable);
  }
}

Names OwnTargets(TQMODE book) {
  // A catalogue has its full selection here, so the workbook table is not read for it.
  if (const auto catalogue = kCatalogues.find(book); catalogue != kCatalogues.end()) {
    Names names = catalogue->second;
    Append(names, TargetTables::TrackablesCVORA());
    return names;
  }
  Names names;
  // Script editions share a table: WYJ11S is turned into WYJ11 before the look-up. Book then puts
  // in the script targets by the stored edition, not by the mode given here.
  for (const InfoPage& page : TargetTables::Book(NameOf(TargetTables::BaseEdition(book))))
    names.push_back(page.nameTrackable);
  if (const auto borrowed = kBorrowedPages.find(book); borrowed != kBorrowedPages.end())
    Append(names, borrowed->second);
  return names;
}

// Database and names go in together, or neither does.
void EnableDino(LiveSet& set) {
  if (!AppModes::IsEnabledForMirandelMode()) return;
  set.databases.emplace_back("Dino");
  Append(set.targets, TargetTables::Dino());
}

}  // namespace

// The Dino database, if enabled, is loaded after the four fixed ones, because EnableDino appends
// to the list.
LiveSet LiveSet::OfCubes() {
  LiveSet set{.databases = {"Brinko", "Wendaru", "Brinko_VORA_Cube", "Brinko_TQ"}};
  for (const TrackableInfoLocationCube& face : TargetTables::CubeFaces())
    set.targets.push_back(face.nameTrackable);
  Append(set.targets, TargetTables::TrackablesCVORA());
  set.targets.emplace_back(TargetTables::kEnergyMarker);
  EnableDino(set);
  return set;
}

LiveSet LiveSet::OfBook(TQMODE book) {
  LiveSet set{TrackerDatasetInfo::GetBookDatasets(book), OwnTargets(book)};
  EnableDino(set);
  // A catalogue may already name some of these targets, hence AppendNew and not Append.
  AppendNew(set.targets, "COVERS");
  AppendNew(set.targets, "TV");
  // The name is searched, not compared, so one test takes in each mode with WYJ in its name.
  if (AppModes::IsZUQ(book) || NameOf(book).find("WYJ") != std::string::npos)
    AppendNew(set.targets, "OTHERS");
  return set;
}

// The pets product has a database of its own. A product without markers still gets its database,
// but an empty list of targets.
LiveSet LiveSet::OfMorviProduct(MORVIMODE product) {
  return {{AppModes::IsPetsMode(product) ? "Morvi_Pets" : "Morvi"}, TargetTables::Morvi(product)};
}

LiveSet LiveSet::OfMorvi3DColoring() {
  return {{"Morvi3DColoring"}, {TargetTables::kColoring3DMarker}};
}

}  // namespace brinko
