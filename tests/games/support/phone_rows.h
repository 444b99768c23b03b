#pragma once

// A row of pieces a child touches, played to on the phone and held clear of its sides.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::phone_rows {

/// The row of that name once it shows so many pieces.
inline Ref<Object> ShownRow(std::string_view name, int pieces) {
  for (Object* object : AllObjects()) {
    if (object->name != name || !object->IsActive()) continue;
    int shown = 0;
    for (const Object* child : object->Children())
      shown += child->IsActive() ? 1 : 0;
    if (shown >= pieces) return Ref<Object>(*object);
  }
  return {};
}

/// Plays the open activity until its row shows so many pieces, lets it grow and fade in, and
/// expects each of them `margin` pixels or more from both sides of the screen.
inline void ExpectRowClearOfTheSides(drive::AppDriver& driver, drive::Play& play,
                                     std::string_view row, int pieces, float margin) {
  const drive::Move& move = drive::Player::For(play.slug);
  // The last level's rows come after some minutes of play.
  driver.Until(
      [&] {
        if (ShownRow(row, pieces)) return true;
        move(play);
        return false;
      },
      std::string(row), 600);
  driver.Wait(1.5f);
  const Ref<Object> shown = ShownRow(row, pieces);
  ASSERT_TRUE(shown) << row;
  const float width = Screen::Size().x;
  for (const Object* piece : shown->Children()) {
    if (!piece->IsActive()) continue;
    const Rect rect = Ui::ScreenRect(*piece);
    EXPECT_GE(rect.min.x, margin) << piece->name << " of " << row;
    EXPECT_LE(rect.Max().x, width - margin) << piece->name << " of " << row;
  }
}

}  // namespace brinko::phone_rows
