#include <gtest/gtest.h>

#include <string_view>

#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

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

/// The row of that name once it shows so many pieces.
Ref<Object> ShownRow(std::string_view name, int pieces) {
  for (Object* object : AllObjects()) {
    if (object->name != name || !object->IsActive()) continue;
    int shown = 0;
    for (const Object* child : object->Children())
      shown += child->IsActive() ? 1 : 0;
    if (shown >= pieces) return Ref<Object>(*object);
  }
  return {};
}

class ReadingRowOnThePhone : public testing::TestWithParam<PhoneRow> {};

TEST_P(ReadingRowOnThePhone, StandsClearOfItsSides) {
  const PhoneRow& row = GetParam();
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen, .seed = 1}});
  const std::string slug(row.slug);
  drive::EnterActivity(driver, slug);
  drive::Play play(driver, slug, false);
  const drive::Move& move = drive::Player::For(slug);
  driver.Until(
      [&] {
        if (ShownRow(row.row, row.pieces)) return true;
        move(play);
        return false;
      },
      row.row, 600);
  // Once it has faded in.
  driver.Wait(1.5f);
  const Ref<Object> shown = ShownRow(row.row, row.pieces);
  ASSERT_TRUE(shown) << row.row;
  const float width = Screen::Size().x;
  for (const Object* piece : shown->Children()) {
    if (!piece->IsActive()) continue;
    const Rect rect = Ui::ScreenRect(*piece);
    EXPECT_GE(rect.min.x, kMargin) << piece->name << " of " << row.row;
    EXPECT_LE(rect.Max().x, width - kMargin) << piece->name << " of " << row.row;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadingRowOnThePhone, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<PhoneRow>& info) {
                           return std::string(info.param.row) + std::to_string(info.index);
                         });

}  // namespace
}  // namespace brinko
