/*
 * Launches targets by name, with no camera picture, and checks what content each one asks for.
 * Launch hands the name to BrinkoDataTrackable, the builders that RecordedContent has put in place
 * write down the request, and the test compares the resulting text, such as "number initial". The
 * book, the country and the edition change the outcome and live in shared state, so a test sets
 * them before it launches. Other tests check that the dispatch entries cover the live sets and
 * that the page tables list the expected pages.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ar/brinko_data_trackable.h"
#include "ar/content_choices.h"
#include "ar/dispatch/table.h"
#include "ar/live_set.h"
#include "ar/target_tables.h"
#include "content/async_experience_loader.h"
#include "core/country.h"
#include "core/setting_keys.h"
#include "platform/storage/settings.h"
#include "tests/ar/recorded_content.h"
#include "tools/drive/app_driver.h"

namespace brinko {
namespace {

using enum TQMODE;
using Keys = std::vector<std::string>;

class Dispatch : public testing::Test {
 protected:
  // Gives each launch a scene object of its own, while `gen` keeps the latest one for later
  // checks. Take empties the record, so the text holds this launch's content and nothing from the
  // launch before.
  std::string Launch(const std::string& target) {
    BrinkoDataTrackable::Instance().trackableFound = target;
    gen = Object::Create(target).Add<TargetScene>();
    BrinkoDataTrackable::LaunchExperience(*gen);
    return content.Take();
  }

  drive::AppDriver app;
  // Declared after the app and so destroyed before it: the former builders are back in place when
  // the app shuts down.
  RecordedContent content;
  Ref<TargetScene> gen;
};

TEST_F(Dispatch, ATargetBringsWhatItsModeAsksFor) {
  const struct {
    TQMODE book;
    const char* target;
    // In RecordedContent's form: a hub is written as intelligence:type:audio slug, so "hub LIN::"
    // has neither of the last two, and " + " joins two things placed by one launch.
    const char* brings;
  } rows[] = {
      {None, "cube_01_companion", "hub LIN::"},
      {None, "cube_04_letter_s", "sun initial"},
      {WYJ11S, "cube_04_letter_s", "snake initial"},
      {DXQ3S, "cube_04_letter_s", "snake"},
      {DXQ3S, "cube_04_letter_q", "hub MAT::NOT_CONTENT_ACT"},
      {KVY1, "cube_03_letter_l", "lion"},
      {YWP3, "cube_06_number_0", "number initial"},
      {YWP3, "cube_06_number_1", "hub MAT:HubNumberDouble:ACTN"},
      {DXQ1, "marker_elephant", "elephant + button KIN_VIS_Pattern_Trace_1"},
      {ZUQ1, "marker_zuq1_33_rocket", "rocket initial co"},
      {ZUQ1, "marker_zuq1_64_shark", "shark"},
      {ZUQ2, "marker_zuq1_81_blackboard_sounds_2", "blackboard_sound_3"},
      {QFMX, "marker_zuq1_59_syllabic_manipulation_1", "hub LIN:ZUQ3_MAS2:"},
      {ZUQ3, "marker_zuq2_76_grid_initial_consonantal_1", ""},
      {VKT45, "marker_vkt56_vocalized_reading",
       "hub LIN:LIN_VIS_Stories_VKT_2: + vkt_vocalized_reading"},
      {KVY3, "brinko_tzr_marker_06", "broadcast"},
      {None, "marker_dino_diplodocus", ""},
      {None, "no_such_target", ""},
  };
  for (const auto& row : rows) {
    UseBook(row.book);
    EXPECT_EQ(Launch(row.target), row.brings) << row.target << " in " << NameOf(row.book);
    // Set even for the rows that bring nothing, such as an unknown name.
    EXPECT_TRUE(gen->generated);
  }
}

// emplace reports false for a name already in the set, which exposes a second entry for one
// target. The second half looks from the live sets to the entries; an entry that no live set names
// passes unnoticed.
TEST_F(Dispatch, EveryLiveTargetHasOneEntry) {
  std::set<std::string> entries;
  for (const dispatch::Entry& entry : dispatch::AllEntries())
    EXPECT_TRUE(entries.emplace(entry.target).second) << entry.target;

  Country::Set("CO");
  for (const char* edition : {"", "w11s", "w12s", "w20s"}) {
    Settings::SetString(SettingKeys::MODE_TQ_SECONDARY, edition);
    // Walks the books by number, so DXQ2S has to stay the last of them for the walk to reach each
    // one.
    for (int book = 0; book <= static_cast<int>(DXQ2S); ++book) {
      for (const std::string& target : LiveSet::OfBook(TQMODE(book)).targets)
        EXPECT_TRUE(entries.contains(target) || target == "EMPTY") << target;
    }
  }
}

TEST_F(Dispatch, EachPageOfTheLaterReadingBooksBringsItsHubOrScene) {
  // The rows of one book stand in the order of its page table, not by page number: for WYJ30, page
  // 17 is entry 0, page 39 entry 1 and page 9 entry 2.
  const struct {
    TQMODE book;
    int page;
    const char* target;
    const char* brings;
    const char* hubType = "";
    Keys bundles;
  } rows[] = {
      {WYJ30, 17, "marker_wyj30_p17", "tq_wyj30_quelu", "LIN_VIS_Read_Texts_Fluently"},
      {WYJ30, 39, "marker_wyj30_p39", "tq_wyj30_quelu",
       "LIN_VIS_Relate_Nouns_Individual_Colectives"},
      {WYJ30, 9, "marker_wyj30_p9", "quelu_paint", "", {"obj/prefabs/brush"}},
      {WYJ30, 45, "marker_wyj30_p45", "quelu_pronouns"},
      {WYJ30, 63, "marker_wyj30_p63", "tolvin_story"},
      {WYJ30, 81, "marker_wyj30_p81", "latin_legends", "", {"obj/prefabs/blackboard"}},
      {WYJ40, 5, "marker_wyj40_p5", "tq_wyj40_pumbi", "LIN_VIS_Association_Initial_Letter_Word_4"},
      {WYJ40, 50, "marker_wyj40_p50", "tq_wyj40_pumbi", "LIN_VIS_Qualifying_Adjective_1"},
      {WYJ40, 9, "marker_wyj40_p9", "friendship_pumbi"},
      {WYJ40, 22, "marker_wyj40_p22", "pumbi_diphthong"},
      {WYJ40, 24, "marker_wyj40_p24", "pumbi_hiatus"},
      {WYJ40, 31, "marker_wyj40_p31", "rainbow_pumbi"},
      {WYJ40, 58, "marker_wyj40_p58", "pumbi_robot"},
      {WYJ40, 66, "marker_wyj40_p66", "pumbi_drabex"},
      {WYJ40, 74, "marker_wyj40_p74", "pumbi_rocket"},
  };
  std::map<std::string, int> index;
  for (const auto& row : rows) {
    const std::string book = NameOf(row.book);
    // A new book starts at 0, since the map creates a missing count as zero. The increment leaves
    // the number of rows seen for the size check at the end.
    const int key = index[book]++;
    const std::vector<InfoPage> pages = TargetTables::Book(book);
    // Stops the test before the lookups below could read past the end of the table.
    ASSERT_LT(key, pages.size()) << row.target;
    EXPECT_EQ(pages[key].numPage, row.page) << row.target;
    EXPECT_EQ(pages[key].nameTrackable, row.target);
    EXPECT_EQ(pages[key].book, book) << row.target;

    UseBook(row.book);
    // The type outlives a launch. Once cleared, it equals the empty default of the rows that bring
    // no hub.
    BrinkoDataTrackable::Instance().hubType.clear();
    EXPECT_EQ(Launch(row.target), row.brings) << row.target;
    EXPECT_EQ(BrinkoDataTrackable::Instance().hubType, row.hubType) << row.target;
    if (!row.bundles.empty()) EXPECT_EQ(content.last.dependencies, row.bundles) << row.target;
  }
  // Finds pages that have no row: the tables must hold exactly 6 entries for WYJ30 and 9 for
  // WYJ40.
  for (const auto& [book, count] : index)
    EXPECT_EQ(TargetTables::Book(book).size(), count);
}

TEST_F(Dispatch, CountryAndEditionChangeThePagesAndWhatTheyBring) {
  EXPECT_EQ(TargetTables::Book("DXQ1").size(), 15);
  UseBook(DXQ1);
  Country::Set("CO");
  // Entry 18 needs at least 19 pages, so the table read after the change of country is longer than
  // the 15 above.
  EXPECT_EQ(TargetTables::Book("DXQ1").at(18).numPage, 142);
  EXPECT_EQ(Launch(TargetTables::ReviewTQ("DXQ1", 18)), "ludo");
  EXPECT_EQ(TargetTables::PagesOf("cube_01_letter_e").GetInfoPageByBook("DXQ1")->numPage, 87);

  UseBook(WYJ11S);
  Settings::SetString(SettingKeys::MODE_TQ_SECONDARY, "w11s");
  EXPECT_EQ(TargetTables::ReviewTQ("WYJ11", 0), "marker_script_a");
  EXPECT_EQ(Launch("marker_script_a"), "tq_wyj11_dobo");
  EXPECT_EQ(BrinkoDataTrackable::Instance().hubType, "KIN_LIN_Script_Letters_Pair_Vocals");
  EXPECT_EQ(Launch(TargetTables::ReviewTQ("WYJ11", 45)), "") << "the same page's second target";
}

TEST_F(Dispatch, AWordAsksForItsModelSurroundingsAndName) {
  Launch("cube_04_letter_t");
  EXPECT_EQ(content.last.dependencies,
            Keys({"obj/prefabs/turtle_ar", "env/turtle_environment", "obj/names/*/turtle"}));

  Launch("cube_02_letter_g");
  EXPECT_EQ(content.last.dependencies, Keys({"obj/prefabs/guitar_ar", "obj/prefabs/guitar_case",
                                             "env/guitar_environment", "obj/names/*/guitar"}));

  Launch("cube_06_number_0");
  EXPECT_EQ(content.last.dependencies, Keys());
  Launch("cube_07_number_7");
  EXPECT_EQ(content.last.number, 7);
  // The bundle of the name is listed once, not once for each of the seven.
  EXPECT_EQ(std::ranges::count(content.last.dependencies, "obj/names/*/ball_s"), 1);

  ExperienceWishes::Instance().needScanPet = true;
  ContentChoices::Instance().slugPet = "dog_dalmatian";
  Launch(TargetTables::kPetsCover);
  EXPECT_EQ(content.last.dependencies.at(0), "obj/realistic/dog_dalmatian");
}

TEST_F(Dispatch, SomeTargetsTakeTurns) {
  EXPECT_EQ(Launch("cube_07_companion"), "hub INTRA::");
  EXPECT_EQ(Launch("cube_07_companion"), "hub INTER::");

  // Starts empty, so the first showing must bring something too. After that each word must differ
  // from the one just before it, though older ones may return.
  std::string last;
  for (int showing = 0; showing < 10; ++showing) {
    const std::string word = Launch("cube_01_letter_c");
    EXPECT_NE(word, std::exchange(last, word));
  }

  UseBook(KVY1);
  AppModes::Instance().isLaMirandelMode = true;
  Country::Set("AR");
  // Two scenes alternate, so the third showing is back at the first.
  for (const char* scene : {"quillan_oska_scene_1", "cover_kvy1_ar", "quillan_oska_scene_1"})
    EXPECT_EQ(Launch("cover_book_kvy1_marker"), scene);
  EXPECT_EQ(Launch("marker_activity_log_balloons"), "quillan_oska");
  EXPECT_EQ(BrinkoDataTrackable::Instance().hubType, "Balloons");
}

TEST_F(Dispatch, ALetterWithNoWordPlacesNothing) {
  // Goes past the dispatch and asks for the bundle directly, with whatever GetExperience yields
  // for "?". The request must end before a builder records anything.
  BrinkoDataTrackable::AddExpFromBundle(Object::Create("face").Add<TargetScene>(),
                                        {.slug = BrinkoDataTrackable::GetExperience("?")});
  EXPECT_EQ(content.Take(), "");
}

}  // namespace
}  // namespace brinko
