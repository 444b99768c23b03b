/*
 * Builds a four-colour palette on a canvas, has it generate rows of buttons, and checks which
 * button counts as right, how the row is laid out and what a tap does. The fixture makes the
 * palette for each test, Generate fills its row, and Buttons reads the row back from the scene.
 * The two callbacks leave a word in `heard`, so a test can tell which one ran and how often.
 * Generate steps the world once, so the row is looked at only after a frame has passed.
 */
#include "drawing/widgets/palette/color_palette.h"

#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko::Challenge_VIS_NAT_1 {
namespace {

class Palette : public UiFixture {
 protected:
  Palette() {
    Object& row = root.AddRectChild("Palette");
    palette = row.Add<ColorPalette>();
    palette->canvas = root;
    for (const char* name : {"Red", "Blue", "Yellow", "Green"}) {
      // The growing size gives each entry its own colour: Red gets 0x100000, Blue 0x200000 and so
      // on. Comparing colours is thus enough to tell which entry a button shows.
      palette->colors.push_back(
          {name, Color::Hex(0x100000 * static_cast<int>(palette->colors.size() + 1)), {}});
    }
    world.Step();
  }

  // `correct` and the numbers in `cols` are indices into palette->colors, and one button is asked
  // for per entry of `cols`.
  void Generate(int correct, std::vector<int> cols) {
    palette->GenerateColors(
        correct, static_cast<int>(cols.size()), cols, [this] { heard.push_back("right"); },
        [this] { heard.push_back("wrong"); });
    world.Step();
  }
  /// Those that are not being destroyed.
  std::vector<Ref<ColorButton>> Buttons() const {
    std::vector<Ref<ColorButton>> buttons;
    for (Object* child : palette->object->Children()) {
      if (Ref<ColorButton> button = child->Get<ColorButton>()) buttons.push_back(button);
    }
    return buttons;
  }

  Ref<ColorPalette> palette;
  std::vector<std::string> heard;
};

TEST_F(Palette, TheRightColourIsAlwaysOfferedOnce) {
  for (int seed = 0; seed < 20; ++seed) {
    brinko::Random::Seed(seed);
    // Entry 3 is not among those offered, yet one of the three buttons must show it, so it has to
    // take the place of one of them. The seeds vary which one that may be.
    Generate(3, {0, 1, 2});
    int right = 0;
    for (const Ref<ColorButton>& button : Buttons()) {
      right += button->correct;
      if (button->correct) EXPECT_EQ(button->image->color, palette->GetColor(3));
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(Count(Buttons()), 3);
    EXPECT_EQ(Count(palette->incorrect_buttons), 2);
  }
}

TEST_F(Palette, OfTwoRightEntriesTheLaterIsRightAndTheOtherAWrongButtonOfTheSameColour) {
  // Both entries match the right index, but only one button may be the right one; the other still
  // has to land in incorrect_buttons.
  Generate(1, {1, 1});
  ASSERT_EQ(Count(palette->incorrect_buttons), 1);
  EXPECT_EQ(palette->incorrect_buttons[0]->image->color, palette->GetColor(1));
  EXPECT_GT(palette->correct_button->object->LocalPosition().x,
            palette->incorrect_buttons[0]->object->LocalPosition().x);
}

TEST_F(Palette, ButtonsAreSpacedAndSizedByTheShorterSideOfTheCanvas) {
  Generate(0, {0, 1, 2});
  const Vec2 size = root.Rect().Size();
  const float s = size.x < size.y ? size.x : size.y;
  std::vector<float> xs;
  for (const Ref<ColorButton>& button : Buttons()) {
    // Positions are divided by the shorter side, so the expected -0.3, 0 and 0.3 hold for a canvas
    // of any size.
    xs.push_back(button->object->LocalPosition().x / s);
    const float side =
        size.x < size.y ? button->object->Rect().Width() : button->object->Rect().Height();
    EXPECT_NEAR(button->object->LocalScale().x * side / s, 0.1f, 1e-4f);
  }
  EXPECT_NEAR(xs[0], -0.3f, 1e-4f);
  EXPECT_NEAR(xs[1], 0, 1e-4f);
  EXPECT_NEAR(xs[2], 0.3f, 1e-4f);
}

TEST_F(Palette, AWrongPressShakesTheButtonForASecondAndItSpringsBack) {
  Generate(0, {0, 1, 2});
  ColorButton& wrong = *palette->incorrect_buttons[0];
  const Vec3 rest = wrong.object->Position();
  Tap(PointOf(*wrong.object));
  EXPECT_EQ(heard, std::vector<std::string>{"wrong"});
  // Half a second falls inside the shake; the three seconds after it leave time for the spring to
  // settle.
  world.StepSeconds(0.5f);
  EXPECT_GT(glm::distance(wrong.object->Position(), rest), 0.5f);
  world.StepSeconds(3);
  EXPECT_LT(glm::distance(wrong.object->Position(), rest), 0.5f);
}

TEST_F(Palette, TheRightPressClearsTheWrongOnesAndCentresItselfOnce) {
  Generate(2, {0, 1, 2});
  ColorButton& right = *palette->correct_button;
  Tap(PointOf(*right.object));
  world.StepSeconds(3);
  EXPECT_EQ(heard, std::vector<std::string>{"right"});
  EXPECT_EQ(Count(Buttons()), 1);
  EXPECT_TRUE(right.check_mark->IsActive());
  EXPECT_LT(glm::distance(right.object->Position(), palette->object->Position()), 0.5f);
  // The list still holds a single "right" after this second tap, which shows that the callback did
  // not run again.
  Tap(PointOf(*right.object));
  EXPECT_EQ(heard, std::vector<std::string>{"right"}) << "the right button is disabled";
}

}  // namespace
}  // namespace brinko::Challenge_VIS_NAT_1
