#include "theme/theme.h"

#include <gtest/gtest.h>

#include "theme/press_effect.h"
#include "tools/drive/driver/driver.h"

namespace brinko::theme {
namespace {

TEST(Theme, TextIsReadableOnEveryColourOfThePalette) {
  for (const Color color : kStrongColors) {
    EXPECT_GE(Contrast(kWhite, color), 4.5f) << color.ToHex();
  }
  for (const Color color : kLightColors) {
    EXPECT_GE(Contrast(kInk, color), 4.5f) << color.ToHex();
  }
  EXPECT_GE(Contrast(kSoftInk, kPaper), 4.5f);
}

TEST(Theme, APressLeavesTheScaleThatAScriptSetMeanwhile) {
  drive::Driver driver;
  Object& card =
      AddCard(*Canvas::CreateOverlay("Canvas").object, "Card", {.w = 50, .h = 50}).object;
  driver.Press(driver.PointOn(card));
  driver.Wait(0.3f);
  EXPECT_LT(card.LocalScale().x, 1);
  card.SetLocalScale(2);
  driver.Release();
  driver.Wait(0.3f);
  EXPECT_EQ(card.LocalScale(), Vec3(2));
}

TEST(Theme, AWrongAnswerWobblesBackToItsOwnTiltWithOneCrossThatGoes) {
  drive::Driver driver;
  Object& card =
      AddCard(*Canvas::CreateOverlay("Canvas").object, "Card", {.w = 50, .h = 50}).object;
  card.SetLocalEuler({0, 0, 20});
  const int parts = card.ChildCount();
  MarkWrong(card);
  driver.Wait(0.2f);
  MarkWrong(card);
  driver.Wait(0.3f);
  EXPECT_EQ(card.ChildCount(), parts + 1);
  EXPECT_TRUE(card.Find("WrongMark"));
  EXPECT_FALSE(card.Find("WrongMark")->Get<Image>()->takesTouches);
  driver.Wait(2);
  EXPECT_NEAR(card.LocalEuler().z, 20, 0.01f);
  EXPECT_FALSE(card.Find("WrongMark"));
}

TEST(Theme, ACopiedViewHasItsOwnStageWhichGoesWithIt) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  View3D& view = AddView3D(canvas, "View", {.w = 50, .h = 50});
  Object& copy = view.object->Copy(canvas);
  driver.Step();
  const Ref<Object> stage = copy.Get<View3D>()->Stage();
  EXPECT_GT(glm::distance(stage->Position(), view.Stage().Position()), view.GetCamera().farClip);
  EXPECT_NE(copy.Get<Image>()->texture, view.object->Get<Image>()->texture);
  copy.Destroy();
  driver.Step();
  EXPECT_FALSE(stage);
}

}  // namespace
}  // namespace brinko::theme
