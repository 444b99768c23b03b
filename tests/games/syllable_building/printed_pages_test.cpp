/*
 * Opens each workbook page in a fixed table with its own app driver, enters the activity through
 * that page, and then requires the driver's list of missing things to be empty. A new page is
 * covered by adding a row, with no change to the loop.
 */
#include <gmock/gmock.h>

#include "tools/drive/app_driver.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

// The first two fields say where the activity is entered and the slug which one must open. The
// strings are literals, so the raw pointers stay valid for the whole run.
struct Page {
  TQMODE book;
  const char* page;
  const char* slug;
};

// Each workbook page that names one of these games opens it through the button of its hub.
TEST(SyllableBuildingPages, EachPageThatNamesAGameOpensIt) {
  constexpr Page kPages[] = {
      {TQMODE::WYJ12, "marker_wyj12_identify_number_syllables",
       "LIN_MAT_Count_Syllables_Filling_3"},
      {TQMODE::JQV1, "marker_zuq1_13_identify_number_syllables_1",
       "LIN_MAT_Count_Syllables_Filling_4"},
      {TQMODE::WYJ12, "marker_wyj12_classify_v_words_syllables",
       "LIN_KIN_Classify_Words_Syllables_1"},
      {TQMODE::WYJ12, "marker_wyj12_classify_y_words_syllables",
       "LIN_KIN_Classify_Words_Syllables_2"},
      {TQMODE::DXQ3S, "marker_wyj20_form_words_syllables_number",
       "LIN_VIS_Identifying_Syllabic_Segmentation"},
      {TQMODE::WYJ20, "marker_wyj20_read_words_diphthong", "LIN_KIN_Kitchen_Words_Diphthongs_1"},
      {TQMODE::VKT56, "marker_zuq3_16_memorice_initial_syllable_1",
       "LIN_VIS_Memorice_Initial_Syllable_1"},
      {TQMODE::DXQ3S, "marker_zuq3_73_final_consonant_sound_1",
       "LIN_VIS_Memorice_Initial_Syllable_2"},
  };
  for (const Page& page : kPages) {
    SCOPED_TRACE(page.slug);
    // Built inside the loop so that Missing() speaks for this page alone.
    drive::AppDriver driver;
    drive::EnterActivityFromPage(driver, page.book, page.page, page.slug);
    EXPECT_THAT(driver.Missing(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace brinko
