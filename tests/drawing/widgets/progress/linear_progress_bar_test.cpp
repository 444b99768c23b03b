/*
 * Drives a progress bar through its public fields and setters and compares its amount, fill and
 * labels after known stretches of time; a last test follows a wandering dot. The bar moves its
 * amount towards a target over frames, so tests set a target, step the world and then look. The
 * number is written twice, once over the track and once inside the mask of the fill, and the two
 * copies must stay in register.
 */
#include "drawing/widgets/progress/linear_progress_bar.h"

#include <gtest/gtest.h>

#include "drawing/tracing/funny_dots.h"
#include "platform/scene/rect_transform.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

class LinearProgress : public UiFixture {
 protected:
  // Must stay declared before `fill` and `label`: members are initialised in order of declaration,
  // and both are looked up through the bar.
  LinearProgressBar& bar = AddLinearProgressBar(root, "Bar", {.w = 120, .h = 16});
  Image& fill = *bar.loadingBar->Get<Image>();
  Label& label = *bar.textIndicator->Get<Label>();

  void SetUp() override { world.Step(); }
  std::string Shown() const { return label.text.Utf8(); }
};

TEST_F(LinearProgress, StartsEmptyAndCountsUpInWholeNumbersAtItsSpeed) {
  // A bar whose target is its amount rewrites its label at once.
  EXPECT_EQ(Shown(), "  0 %");
  // At 60 a second, 0.25 s brings the amount to about 15 of 30. The other 15 need another 0.25 s,
  // so the later step of 0.3 s is sure to reach the target, where the amount must stop exactly.
  bar.speed = 60;
  bar.SetProgress(30);
  world.StepSeconds(0.25f);
  EXPECT_NEAR(bar.currentAmount, 15, 1.01f);
  EXPECT_EQ(Shown(), LinearProgressBar::LabelFor(bar.currentAmount));
  EXPECT_EQ(label.color, LinearProgressBar::kLabelEmpty);
  world.StepSeconds(0.3f);
  EXPECT_EQ(bar.currentAmount, 30);
  EXPECT_FALSE(bar.go);
  EXPECT_EQ(Shown(), "  30 %");
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.3f);
}

TEST_F(LinearProgress, TheAmountReadsInWhiteOverTheFillAndInInkOverTheTrack) {
  const Label& overFill = *bar.fillMask->Child(0).Get<Label>();
  EXPECT_EQ(label.color, LinearProgressBar::kLabelEmpty);
  EXPECT_EQ(overFill.color, LinearProgressBar::kLabelFull);
  // Corner 0 gives the left edge and corner 2, diagonally across, the right one.
  const auto left = [](const Object& object) { return object.Rect().WorldCorners()[0].x; };
  const auto right = [](const Object& object) { return object.Rect().WorldCorners()[2].x; };
  const Object& track = *bar.object;
  bar.speed = 1000;
  // Through the label's middle too, where grey on green could not be read.
  for (const float amount : {0.0f, 30.0f, 50.0f, 59.0f, 70.0f, 100.0f}) {
    bar.SetProgress(amount);
    world.StepSeconds(0.2f);
    ASSERT_EQ(bar.currentAmount, amount);
    // At 30 the mask must end three tenths of the way along the track, at 100 on its right edge.
    const float edge = left(track) + (right(track) - left(track)) * amount / 100;
    EXPECT_NEAR(right(*bar.fillMask), edge, 0.01f) << amount;
    // The masked label must not move or shrink with the mask. If it did, the two halves of a
    // number cut by the edge would no longer meet.
    EXPECT_NEAR(left(*overFill.object), left(*label.object), 0.01f) << amount;
    EXPECT_NEAR(right(*overFill.object), right(*label.object), 0.01f) << amount;
    EXPECT_EQ(overFill.text, label.text) << amount;
    EXPECT_EQ(Shown(), LinearProgressBar::LabelFor(amount));
  }
}

TEST_F(LinearProgress, AddingNearlyAllOfItRoundsUpToAHundred) {
  struct Row {
    float target, added, expected;
  };
  // 90 + 9.4 stays at 99.4, while 90 + 9.6 = 99.6 is near enough to be lifted to 100.
  for (const Row row : {Row{90, 10, 100}, Row{90, 9.4f, 99.4f}, Row{90, 9.6f, 100}}) {
    bar.targetAmount = row.target;
    // Cleared by hand, so that finding it true afterwards proves that AddProgress set the bar
    // going.
    bar.go = false;
    bar.AddProgress(row.added);
    EXPECT_FLOAT_EQ(bar.targetAmount, row.expected) << row.added;
    EXPECT_TRUE(bar.go);
  }
}

TEST_F(LinearProgress, EmptyingAtOnceLeavesTheLabelOfABarAtRest) {
  bar.SetProgressImmediate(100);
  bar.SetProgress(100);
  // Put one short of its target, the bar has a last stretch to run, writes 100 and comes to rest.
  bar.currentAmount = 99;
  world.StepSeconds(0.1f);
  ASSERT_FALSE(bar.go);
  EXPECT_EQ(Shown(), "  100 %");
  // The fill drops to nothing here but the text keeps its 100; it takes the SetProgress(0) below
  // to rewrite it.
  bar.SetProgressImmediate(0);
  world.Step();
  EXPECT_EQ(fill.fillAmount, 0);
  EXPECT_EQ(Shown(), "  100 %");
  bar.SetProgress(0);
  world.Step();
  EXPECT_EQ(Shown(), "  0 %");
}

TEST(FunnyDotTest, WandersWithinItsRadiusOfTheRestPosition) {
  World world;
  Object& dot = Object::Create("Dot");
  FunnyDot& funny = dot.Add<FunnyDot>();
  funny.rpos = Vec3(5, 0, 0);
  funny.shakeA = 2;
  dot.SetLocalPosition(funny.rpos);
  int goals = 0;
  Vec3 goal = funny.movd;
  for (int frame = 0; frame < 240; ++frame) {
    world.Step();
    EXPECT_LE(glm::distance(dot.LocalPosition(), funny.rpos), 2.001f);
    // A change of movd is how a new goal is noticed. Goals lie at the full radius from rpos, while
    // the dot itself may be anywhere within it.
    if (funny.movd != goal) {
      EXPECT_NEAR(glm::distance(funny.movd, funny.rpos), 2, 1e-4f);
      goal = funny.movd;
      ++goals;
    }
  }
  // About one goal each quarter of a second.
  EXPECT_GT(goals, 12);
  EXPECT_LT(goals, 22);
}

}  // namespace
}  // namespace brinko
