/*
 * Tries two small tracing aids apart from any tracing: the count that decides when an error brings
 * a reminder, and the animation of the tick and its ring over time.
 */
#include <gmock/gmock.h>

#include "drawing/tracing/checkmarks.h"
#include "drawing/tracing/tracing_surface.h"
#include "platform/ui/canvas.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

TEST(ErrorReminder, PlaysOnTheSecondErrorAndThenTwiceInThree) {
  TracingErrorReminder reminder;
  std::vector<int> reminded;
  for (int error = 1; error <= 11; ++error) {
    if (reminder.OnError()) reminded.push_back(error);
  }
  // The first error is silent, and from then on so is every third one: 3, 6 and 9.
  EXPECT_THAT(reminded, testing::ElementsAre(2, 4, 5, 7, 8, 10, 11));
}

TEST(Checkmarks, GrowTheTickThenTheRingAndHideBoth) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  Checkmarks& marks = AddCheckmarks(canvas, {.w = 100, .h = 100});
  driver.Step();
  EXPECT_EQ(marks.canvasGroupCheckmark->alpha, 0);
  EXPECT_EQ(marks.animCheckmark->object->LocalScale().x, 0);

  marks.Run(marks.Show());
  // At 0.3 seconds the tick is well grown and the ring has not begun; it appears by 0.9.
  driver.Wait(0.3f);
  EXPECT_EQ(marks.canvasGroupCheckmark->alpha, 1);
  EXPECT_GT(marks.animCheckmark->object->LocalScale().x, 0.5f);
  EXPECT_EQ(marks.canvasGroupCheckmarkCircle->alpha, 0);
  driver.Wait(0.6f);
  EXPECT_EQ(marks.canvasGroupCheckmarkCircle->alpha, 1);
  EXPECT_GT(marks.animCheckmarkCircle->object->LocalScale().x, 0.5f);

  marks.Hide();
  driver.Step();
  EXPECT_EQ(marks.canvasGroupCheckmark->alpha, 0);
  EXPECT_FALSE(marks.canvasGroupCheckmarkCircle->blocksTouches);
  // Back at scale 0, as before the first Show.
  EXPECT_EQ(marks.animCheckmarkCircle->object->LocalScale().x, 0);
}

}  // namespace
}  // namespace brinko
