#include "tests/games/support/phone_rows.h"

#include <gtest/gtest.h>

#include <string_view>

namespace brinko::space_time {
namespace {

/// A row of pieces or cards the child takes, which on the phone runs nearest its sides.
struct PhoneRow {
  std::string_view slug;
  std::string_view row;
  /// The printed page that opens it, where the activities window cannot reach it on the phone.
  std::string_view page = {};
  /// How many it shows.
  int pieces = 3;
};

constexpr PhoneRow kRows[] = {
    {"MAT_VIS_Time_Orientation_Clock", "DigitalClocks", {}, 2},
    {"MAT_VIS_Identify_Figures_3D", "Options"},
    {"MAT_VIS_Orientation_Before_After_1", "DragZone"},
    {"MAT_VIS_Orientation_Before_After_1", "DropZone"},
    {"MAT_VIS_Sides_Vertices_Figures", "VerticesDragZone"},
    {"MAT_VIS_Sides_Vertices_Figures", "ShapesDragZone", "marker_kvy3_49_yellow_sides"},
    {"MAT_VIS_Perception_Object_Position", "Characters"},
};

/// A card this near a side looks cut off, and a finger at the edge misses it.
constexpr float kMargin = 20;

class RowOnThePhone : public testing::TestWithParam<PhoneRow> {};

TEST_P(RowOnThePhone, StandsClearOfItsSides) {
  const PhoneRow& row = GetParam();
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen, .seed = 1}});
  const std::string slug(row.slug);
  if (row.page.empty()) {
    drive::EnterActivity(driver, slug);
  } else {
    drive::EnterActivityFromPage(driver, TQMODE::KVY3, std::string(row.page), slug);
  }
  drive::Play play(driver, slug, false);
  phone_rows::ExpectRowClearOfTheSides(driver, play, row.row, row.pieces, kMargin);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowOnThePhone, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<PhoneRow>& info) {
                           return std::string(info.param.row) + std::to_string(info.index);
                         });

}  // namespace
}  // namespace brinko::space_time
