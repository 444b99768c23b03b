/*
 * Drives scroll views, toggles, a slider and dropdowns with simulated touches, then checks where
 * things end up and which callbacks ran. Each test builds its controls under the fixture's root
 * and steps the world, since touches and layout take effect in a step. The scrolling tests share
 * one list builder, whose buttons add to a counter that shows whether a touch became a click.
 */
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/endless_scroll.h"
#include "platform/ui/fitters.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/queries.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

class Controls : public UiFixture {
 protected:
  /// A view of 100 by 100 with ten items of 40 by 40, named by their index.
  template <class Layout>
  ScrollView& List(Axis axis) {
    ScrollView& view = ScrollView::AddTo(Box(root, "View", {0, 0}, {100, 100}), axis);
    view.content->Add<Layout>();
    view.content->Add<ContentFitter>(axis);
    for (int index = 0; index < 10; ++index) {
      Box(*view.content, std::to_string(index)).Add<Button>().onClick.Connect([this] { ++clicks; });
    }
    // Lays the items out, so a caller can touch them at once. Their 400 units leave 300 to scroll
    // in a view of 100.
    world.Step();
    return view;
  }

  int clicks = 0;
};

TEST_F(Controls, AListFollowsTheFingerGlidesAndSpringsBack) {
  ScrollView& view = List<ColumnLayout>(kVertical);
  EXPECT_EQ(NameAt({0, 30}), "0");
  Press({0, -30});
  MoveTo({0, 30});
  // Holding still lets the finger's speed die away, so the release adds no glide. The drag of 60
  // then leaves the position at 1 - 60 / 300 = 0.8.
  world.StepSeconds(1);
  Release();
  world.StepSeconds(1);
  EXPECT_NEAR(view.NormalizedPosition().y, 0.8f, 1e-3f);
  EXPECT_EQ(clicks, 0);

  Swipe({0, -40}, {0, 40});
  world.StepSeconds(3);
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-5f);
  Tap({0, -30});
  EXPECT_EQ(NameAt({0, -30}), "9");
  EXPECT_EQ(clicks, 1);

  Swipe({0, 20}, {0, -20});
  // A finger put down on the gliding list stops it where it is.
  Press({0, 0});
  const float caught = view.NormalizedPosition().y;
  world.StepSeconds(1);
  EXPECT_EQ(view.NormalizedPosition().y, caught);
}

TEST_F(Controls, ASidewaysListPassesVerticalDragsOutwards) {
  ScrollView& page = List<ColumnLayout>(kVertical);
  ScrollView& strip = ScrollView::AddTo(page.content->Child(1), kHorizontal);
  strip.content->Rect().SetSizeDelta({400, 0});
  // Both swipes start on item 1, which spans -30 to 10 in y. The strip takes the sideways one and
  // leaves the upright one to the page.
  Swipe({10, -10}, {-10, -10});
  EXPECT_GT(strip.NormalizedPosition().x, 0);
  EXPECT_EQ(page.NormalizedPosition().y, 1);
  Swipe({0, -10}, {0, 30});
  EXPECT_LT(page.NormalizedPosition().y, 1);
}

TEST_F(Controls, AnEndlessListGoesRoundBothWays) {
  ScrollView& view = List<RowLayout>(kHorizontal);
  view.object->Add<EndlessScroll>().Init();
  // The point lies in the view's first slot. An offset of 40 brings the item before 0 there, -400
  // is one full round, and -1320 is 33 items: three rounds and three more.
  for (const auto& [offset, name] : {std::pair{40, "9"}, {-400, "0"}, {-1320, "3"}}) {
    view.content->Rect().SetAnchoredPosition({offset, 0});
    world.Step();
    EXPECT_EQ(NameAt({-30, 0}), name);
  }
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
  root.Add<ToggleGroup>();
  auto& left = Box(root, "Left", {-50, 0}).Add<Toggle>();
  auto& right = Box(root, "Right", {50, 0}).Add<Toggle>();
  left.checkmark = Box(*left.object, "Check");
  Tap({-50, 0});
  Tap({-50, 0});
  EXPECT_TRUE(left.IsOn());
  Tap({50, 0});
  EXPECT_TRUE(right.IsOn());
  EXPECT_FALSE(left.IsOn() || left.checkmark->IsActive());
}

TEST_F(Controls, ASliderReportsEachChangeFromATouchOrFromCode) {
  auto& slider = Box(root, "Slider", {0, 0}, {100, 20}).Add<Slider>();
  slider.handle = Box(*slider.object, "Handle");
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> heard;
  slider.onValueChanged.Connect([&](float value) { heard.push_back(value); });
  // 28 of 100 units along is 2.8 out of 10, which rounds to 3. The move past the end is held at
  // 10, and so is the 12 set below, which changes nothing and is not reported.
  Press({-22, 0});
  MoveTo({140, 0});
  Release();
  slider.SetValue(12);
  slider.SetValue(4);
  EXPECT_EQ(heard, (std::vector<float>{3, 10, 4}));
  EXPECT_EQ(PointOf(*slider.handle), Vec2(-10, 0));
}

TEST_F(Controls, ADropdownOpensWhereThereIsRoomAndClosesOnAnyTap) {
  auto& dropdown = Box(root, "Dropdown", {0, -220}, {100, 20}).Add<Dropdown>();
  dropdown.caption = dropdown.object->AddRectChild("Caption").Add<Label>();
  dropdown.SetOptions({"Chile", "Perú", "Brasil"});
  Box(root, "Other", {0, 100}).Add<Button>().onClick.Connect([this] { ++clicks; });

  Tap({0, -220});
  // Lands on the other button but only closes the list, so the button must not count it.
  Tap({0, 100});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(clicks, 0);

  Tap({0, -220});
  // The box is near the bottom edge, so its list opened upwards and the last row, index 2, is next
  // to the box.
  Tap({0, -200});
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(dropdown.caption->text, "Brasil");
  EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Controls, ADropdownOpensDownwardsWhileAFewRowsFitThereAndLeavesWhatIsAboveInSight) {
  // Room below for five rows of the six and a half that its list would show, and more above.
  const float bottom = -root.Rect().Height() / 2;
  auto& dropdown = Box(root, "Dropdown", {0, bottom + 130}, {100, 20}).Add<Dropdown>();
  dropdown.caption = dropdown.object->AddRectChild("Caption").Add<Label>();
  dropdown.SetOptions(std::vector<std::string>(20, "País"));
  Tap({0, bottom + 130});
  ASSERT_TRUE(dropdown.IsOpen());
  const Ref<Object> list = dropdown.object->FindDeep("List");
  const Rect shown = Ui::ScreenRect(*list);
  EXPECT_LE(shown.Max().y, Ui::ScreenRect(*dropdown.object).min.y + 1);
  EXPECT_GE(shown.min.y, PixelOf({0, bottom}).y - 1);
  // The box's lower edge is 130 - 10 = 120 units above the canvas's, and the list fills that room.
  EXPECT_NEAR(list->Rect().Height(), 120, 1);
}

}  // namespace
}  // namespace brinko
