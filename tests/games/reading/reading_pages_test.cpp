/*
 * Opens each reading game the way a printed page does, through its book and marker, and checks
 * that the scene reached is the game's own. The table holds one row for each page, and the suite
 * makes one test of each row.
 */
#include <gtest/gtest.h>

#include "core/modes.h"
#include "platform/scene/scenes.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

// The book is given apart from the marker because the marker's prefix does not settle it: the
// first row has a wyj11 marker under WYJ12.
struct Page {
  TQMODE book;
  const char* marker;
  const char* slug;
};

// Each printed page of the reading games opens its game from the hub that it shows.
const Page kPages[] = {
    {TQMODE::WYJ12, "marker_wyj11_recognize_words_vocals", "LIN_VIS_Read_Words_1"},
    {TQMODE::WYJ12, "marker_wyj12_complete_words_cl", "LIN_VIS_Read_Words_CL_1"},
    {TQMODE::WYJ12, "marker_wyj12_read_words_gl", "LIN_VIS_Read_Words_GL_1"},
    {TQMODE::WYJ12, "marker_wyj12_read_words_fl", "LIN_VIS_Read_Words_Fl_1"},
    {TQMODE::WYJ12, "marker_wyj12_read_relation_word", "LIN_VIS_Read_Description_Word_1"},
    {TQMODE::WYJ12, "marker_wyj12_completed_senteces_words", "LIN_VIS_Complete_Word_CR_1"},
    {TQMODE::WYJ12, "marker_wyj12_complete_words_br", "LIN_VIS_Completed_Words_Bl_1"},
    {TQMODE::WYJ12, "marker_wyj12_read_words_dr", "LIN_VIS_Read_Words_DR_1"},
    {TQMODE::WYJ11, "marker_wyj11_calculator_f", "LIN_VIS_Read_Words_F_1"},
    {TQMODE::JQV1, "marker_jqv1_question_signal", "LIN_VIS_Riddle_1"},
    {TQMODE::WYJ20, "marker_wyj20_check_words_syllables_gue_qui", "LIN_VIS_Complete_Word_1"},
    {TQMODE::WYJ20, "marker_wyj20_check_words_syllables_ge_gi", "LIN_VIS_Complete_Word_2"},
    {TQMODE::WYJ20, "marker_wyj20_recognize_qualifying_adjectives", "LIN_VIS_Complete_Word_3"},
};

class ReadingPage : public testing::TestWithParam<Page> {};

// The slug becomes the end of the test's name, so GoogleTest needs each one to be unique and made
// of letters, digits and underscores. A second row for the same game would clash.
INSTANTIATE_TEST_SUITE_P(Pages, ReadingPage, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.slug); });

TEST_P(ReadingPage, OpensItsGame) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, GetParam().book, GetParam().marker, GetParam().slug);
  // The scene's name is the slug behind Challenge_, so a marker that led to another game would
  // show up here.
  EXPECT_EQ(Scenes::Current(), std::string("Challenge_") + GetParam().slug);
}

}  // namespace
}  // namespace brinko
