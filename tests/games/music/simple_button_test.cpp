/*
 * Tests the theatre's answer button with a pair of them, one right and one wrong, on an overlay
 * canvas. The fixture copies both from one template and hands each the same shared list as its
 * siblings, which is how a tap, press or fade on one reaches the other. The tests then act through
 * the driver and read colours, shadows, alpha and touch flags.
 */
#include "games/music/theatre/simple_button.h"

#include <gtest/gtest.h>

#include "platform/scene/rect_transform.h"
#include "platform/ui/effects.h"
#include "theme/theme.h"
#include "tools/drive/app_driver.h"

namespace brinko {
namespace {

constexpr int kOnTop = 500;

class SimpleButtons : public testing::Test {
 protected:
  SimpleButtons() {
    Canvas& canvas = Canvas::CreateOverlay("Quiz", kOnTop);
    Object& row = theme::AddBox(*canvas.object, "Row", {.y = 0.3f, .w = 170, .h = 60});
    SimpleButton& model = AddSimpleButtonTemplate(row);
    for (int i = 0; i < 2; ++i) {
      Object& copy = model.object->Copy(row);
      copy.name = i == 0 ? "Right" : "Wrong";
      SimpleButton& button = *copy.Get<SimpleButton>();
      button.SetButtonText(copy.name);
      // Each button takes 0.475 of the row: the first spans 0 to 0.475, the second 0.525 to 1,
      // which leaves a gap of 0.05.
      const float left = 0.525f * static_cast<float>(i);
      button.SetButtonRect(Vec2(0), Vec2(0), {left, 0}, {left + 0.475f, 1});
      button.ActivateButton();
      list->push_back(button);
    }
    // Keeps the background's colour as it is at the moment of the callback, which shows whether
    // the callback runs before the recolouring.
    right().onCorrectAnswer = [this] { colourAtRight = right().background->color; };
    wrong().onWrongAnswer = [this] { ++wrongs; };
    // A second loop, so that the list already holds both buttons when it is handed out.
    for (const Ref<SimpleButton>& button : *list) {
      button->SetSiblings(list);
      button->EnableRaycast();
    }
    driver.Step();
  }

  SimpleButton& right() { return *(*list)[0]; }
  SimpleButton& wrong() { return *(*list)[1]; }

  // Declared first, so the app exists before the list of references and is destroyed after it.
  drive::AppDriver driver;
  std::shared_ptr<std::vector<Ref<SimpleButton>>> list =
      std::make_shared<std::vector<Ref<SimpleButton>>>();
  Color colourAtRight{0};
  int wrongs = 0;
};

TEST_F(SimpleButtons, ARightClickActsBeforeItsColourAndThenNoButtonTakesTouches) {
  driver.Tap(right().object);
  EXPECT_EQ(colourAtRight, kWhite);
  EXPECT_EQ(right().background->color, right().greenTurquoiseStrong);
  EXPECT_TRUE(right().checkmark->IsActiveSelf());
  EXPECT_FALSE(right().background->takesTouches);
  EXPECT_FALSE(wrong().background->takesTouches);
}

TEST_F(SimpleButtons, ASecondWrongClickFlashesRedAgainFromTheStart) {
  driver.Tap(wrong().object);
  // Long enough for the first flash to have left full red, so the red seen after the next tap must
  // come from a restart.
  driver.Wait(0.6f);
  EXPECT_NE(wrong().background->color, wrong().redStrong);
  driver.Tap(wrong().object);
  EXPECT_EQ(wrongs, 2);
  // Compared with a tolerance, as the colour may already have begun to move back.
  EXPECT_NEAR(wrong().background->color.g, wrong().redStrong.g, 0.05f);
  driver.Wait(1.2f);
  EXPECT_EQ(wrong().background->color, kWhite);
  EXPECT_TRUE(wrong().background->takesTouches);
}

// Pressing one button lowers the other's shadow and its top edge; leaving it raises them again.
TEST_F(SimpleButtons, APressLowersTheOtherButtonsAndLeavingRaisesThem) {
  driver.Press(drive::Driver::PointOn(right().object));
  EXPECT_FALSE(wrong().shadow->IsEnabled());
  EXPECT_FLOAT_EQ(wrong().object->Rect().OffsetMax().y, wrong().shadow->offset.y / 2);
  EXPECT_TRUE(right().shadow->IsEnabled());
  // The pointer is still down here: leaving the button is enough to raise the others, without a
  // release.
  driver.MoveTo({5, 5}, 0.2f);
  EXPECT_TRUE(wrong().shadow->IsEnabled());
  EXPECT_EQ(wrong().object->Rect().OffsetMax(), Vec2(0));
  driver.Release();
}

}  // namespace
}  // namespace brinko

namespace brinko {
namespace {

TEST_F(SimpleButtons, FadingTheOthersOutAndInAgain) {
  // The argument is the alpha to reach, not a duration. The siblings' text also turns white, and
  // the button that calls this stays opaque.
  right().FadeOutSiblings(0.3f);
  driver.Wait(0.4f);
  EXPECT_FLOAT_EQ(wrong().canvasGroup->alpha, 0.3f);
  EXPECT_EQ(wrong().uiText->color, kWhite);
  EXPECT_FLOAT_EQ(right().canvasGroup->alpha, 1);
  right().FadeInSiblings();
  driver.Wait(0.4f);
  EXPECT_FLOAT_EQ(wrong().canvasGroup->alpha, 1);
  EXPECT_EQ(wrong().uiText->color, wrong().textColor);
}

}  // namespace
}  // namespace brinko
