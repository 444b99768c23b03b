/*
 * Checks that a label in a row that sets its children's widths is made wider in the first frame
 * after its text grows.
 */
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/linear_layout.h"

namespace brinko {
namespace {

TEST(Label, ALayoutFollowsAChangeOfItsText) {
  World world;
  Object& row = Canvas::CreateOverlay("Canvas").object->AddRectChild("row");
  row.Add<RowLayout>().controlChildWidth = true;
  Label& label = row.AddRectChild("word").Add<Label>("sol");
  world.StepFrames(3);
  const float narrow = label.object->Rect().Width();

  label.text = "girasoles";
  world.Step();
  EXPECT_GT(label.object->Rect().Width(), narrow * 2);
  EXPECT_FLOAT_EQ(label.object->Rect().Width(), label.PreferredWidth());
  // Goes from letter 4 to its pixel and back, so both look-ups must agree on the new layout.
  EXPECT_EQ(label.CharacterAt(label.ScreenCenterOf({4, 1})), 4);
}

}  // namespace
}  // namespace brinko
