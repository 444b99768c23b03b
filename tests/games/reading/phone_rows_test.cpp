#include "tests/games/support/phone_rows.h"

#include <gtest/gtest.h>

#include <string_view>

namespace brinko {
namespace {

/// A row of words, pictures or boxes that the child touches or drags to, which on the phone runs
/// nearest its sides.
struct PhoneRow {
  std::string_view slug;
  std::string_view row;
  /// How many it shows on the board looked at; the first board that shows so many.
  int pieces;
};

constexpr PhoneRow kRows[] = {
    {"LIN_VIS_Recognize_Synonym_1", "Options", 2},
    {"LIN_VIS_Correct_Use_AHA", "Pills", 3},
    {"LIN_VIS_Select_Element_Group_1", "Cards", 4},
    {"LIN_VIS_Select_Element_Group_2", "Cards", 4},
    // Three to a row on the last level.
    {"LIN_VIS_Sort_Alpha", "Cards", 6},
    {"LIN_VIS_Sort_Alpha", "Boxes", 6},
};

/// A piece this near a side looks squeezed against it, and a finger at the edge misses it.
constexpr float kMargin = 24;

class ReadingRowOnThePhone : public testing::TestWithParam<PhoneRow> {};

TEST_P(ReadingRowOnThePhone, StandsClearOfItsSides) {
  const PhoneRow& row = GetParam();
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen, .seed = 1}});
  const std::string slug(row.slug);
  drive::EnterActivity(driver, slug);
  drive::Play play(driver, slug, false);
  phone_rows::ExpectRowClearOfTheSides(driver, play, row.row, row.pieces, kMargin);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadingRowOnThePhone, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<PhoneRow>& info) {
                           return std::string(info.param.row) + std::to_string(info.index);
                         });

}  // namespace
}  // namespace brinko
