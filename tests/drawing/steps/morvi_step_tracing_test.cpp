/*
 * Plays step by step drawing examples in a scene built in code and reads single pixels of the two
 * layers to see what was drawn. A step is prepared with MakeTemplate, which takes a number of
 * strokes, whether to erase and a thickness, and is then set going with NextStroke. Frames are
 * stepped until the finish callback raises a counter that the fixture owns. The four strokes given
 * at the start are used up in order, so a later step goes on where the last one stopped.
 */
#include "drawing/steps/morvi_step_tracing.h"

#include <gmock/gmock.h>

#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "theme/theme.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

class StepTracingTest : public testing::Test {
 protected:
  StepTracingTest() {
    Scenes::Register("Steps", [](Scene& scene) {
      theme::AddBackdrop(scene, theme::Backdrop::Paper);
      Object& area =
          theme::AddBox(*Canvas::CreateOverlay("Canvas").object, "Area", {.w = 120, .h = 120});
      MorviStepTracing& steps = area.Add<MorviStepTracing>();
      steps.imageBase = theme::AddPicture(area, "Base");
      steps.imageUnder = theme::AddBox(area, "Under").Add<Image>();
      steps.imageOver = theme::AddBox(area, "Over").Add<Image>();
      steps.pencilRT = theme::AddBox(area, "Pencil", {.w = 10, .h = 10});
      steps.eraserRT = theme::AddBox(area, "Eraser", {.w = 10, .h = 10});
      steps.colorStroke = kWhite;
    });
    driver.LoadScene("Steps");
    steps = FindComponent<MorviStepTracing>(Search::All);
    steps->onStrokeAnimationFinish = [this] { ++finished; };
    // Three strokes across the picture at heights 0.2, 0.5 and 0.8, then one more at 0.35.
    steps->InitDrawing({{{0.1f, 0.2f}, {0.9f, 0.2f}},
                        {{0.1f, 0.5f}, {0.5f, 0.5f}, {0.9f, 0.5f}},
                        {{0.1f, 0.8f}, {0.9f, 0.8f}},
                        {{0.1f, 0.35f}, {0.9f, 0.35f}}});
  }

  /// The colour of the under and over layers at a point of the picture.
  Pixel Under(Vec2 p) const { return steps->pixelsUnder[Index(p)]; }
  Pixel Over(Vec2 p) const { return steps->drawingCanvas.pixels[Index(p)]; }
  // Each coordinate is cut to a whole pixel before the row is multiplied out; otherwise a fraction
  // of a row would shift the column. On a canvas of 100 by 100 the point (0.5, 0.8) gives 80 * 100
  // + 50 = 8050. Coordinates must stay below 1, since 1 already names the row or column after the
  // last.
  size_t Index(Vec2 p) const {
    return static_cast<size_t>(static_cast<int>(p.y * steps->canvasHeight) * steps->canvasWidth +
                               static_cast<int>(p.x * steps->canvasWidth));
  }
  // Steps until one more animation has finished and returns the time, counted as a sixtieth of a
  // second for each step. An animation that never finishes gives up at about 10 seconds, so a test
  // fails instead of hanging.
  float Animate() {
    const int before = finished;
    float seconds = 0;
    while (finished == before && seconds < 10) {
      driver.Step();
      seconds += 1 / 60.0f;
    }
    return seconds;
  }

  drive::Driver driver;
  Ref<MorviStepTracing> steps;
  int finished = 0;
};

TEST_F(StepTracingTest, AStepOfThreeStrokesTakesItsFixedTimeWithThePencil) {
  steps->MakeTemplate(3, false, 1);
  // The template is laid under the picture at once, in its own colour.
  EXPECT_EQ(Under({0.5f, 0.8f}), steps->templateColor);
  steps->NextStroke();
  EXPECT_EQ(steps->exampleHand, steps->pencilRT);
  EXPECT_TRUE(steps->pencilRT->IsActive());
  // The fixed duration covers the whole step, not each of its three strokes. The tolerance of 0.1
  // allows about six frames.
  EXPECT_NEAR(Animate(), steps->fixedDuration, 0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Over({0.5f, 0.8f}), (Pixel{0, 0, 0, 255}));
  EXPECT_FALSE(steps->pencilRT->IsActive());
  // The index has moved past strokes 0 to 2, so the next template begins with the stroke at height
  // 0.35.
  EXPECT_EQ(steps->strokeIndex, 3);
}

TEST_F(StepTracingTest, ALaterStepKeepsWhatTheLastOneDrewAndARepeatWipesOnlyItsOwn) {
  steps->MakeTemplate(3, false, 1);
  steps->NextStroke();
  Animate();
  steps->MakeTemplate(1, false, 1);
  // The first three strokes are now part of the picture, under the new template.
  EXPECT_EQ(Under({0.5f, 0.8f}), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(Under({0.5f, 0.35f}), steps->templateColor);
  steps->NextStroke();
  Animate();
  EXPECT_EQ(Over({0.5f, 0.35f}), (Pixel{0, 0, 0, 255}));
  steps->RepeatStroke();
  driver.Step();
  // One frame into the repeat the pencil has not come near the far end at 0.9, so an empty pixel
  // there shows that the earlier ink was wiped.
  EXPECT_EQ(Over({0.9f, 0.35f}).a, 0);
  EXPECT_EQ(Under({0.5f, 0.8f}), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(Under({0.9f, 0.35f}), steps->templateColor);
  Animate();
  // Two steps and one repeat: a repeat reports its finish like a first run.
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(Over({0.9f, 0.35f}), (Pixel{0, 0, 0, 255}));
}

TEST_F(StepTracingTest, AnEraserStepLaysNoTemplateAndDrawsWhite) {
  steps->MakeTemplate(3, true, 2);
  EXPECT_EQ(Under({0.5f, 0.8f}).a, 0);
  // The hand is already chosen when the template is made, before a stroke starts.
  EXPECT_EQ(steps->exampleHand, steps->eraserRT);
  steps->NextStroke();
  Animate();
  EXPECT_EQ(Over({0.5f, 0.5f}), (Pixel{255, 255, 255, 255}));
  // Twice as thick: white well off the line.
  EXPECT_EQ(Over({0.5f, 0.5f + steps->penThickness * 0.9f}).a, 255);
}

}  // namespace
}  // namespace brinko
