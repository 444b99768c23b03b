#include "platform/render/frame.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/passes.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/effects.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiDrawing : public UiFixture {
 protected:
  UiDrawing() { Box(root, "Backdrop", {0, 0}, {300, 480}, kBlack); }

  void ExpectColors(std::initializer_list<std::pair<Vec2, Color>> expected) {
    world.Step();
    const Asset<Texture> picture = Frame::Grab();
    for (const auto& [point, color] : expected) {
      const Color off = picture->GetPixel(PixelOf(point).x, PixelOf(point).y) - color;
      EXPECT_LT(glm::length(Vec3(off.r, off.g, off.b)), 0.02f) << point.x << ", " << point.y;
    }
  }
};

TEST_F(UiDrawing, SiblingsSortOrdersAndGroupAlphaBlend) {
  Canvas& sorted = Canvas::AddSorted(Box(root, "Sorted", {-30, 0}, {40, 40}, kBlue), 1);
  Box(root, "First", {0, 0}, {80, 40}, kRed);
  Box(root, "Faint", {30, 0}, {40, 40}, kBlue).Add<CanvasGroup>().alpha = 0.5f;
  ExpectColors({{{-30, 0}, kBlue}, {{0, 0}, kRed}, {{30, 0}, {0.5f, 0, 0.5f}}});
  sorted.SetEnabled(false);
  ExpectColors({{{-30, 0}, kRed}});
}

TEST_F(UiDrawing, MasksNestAndFillsCut) {
  Object& disc = Box(root, "Disc", {0, 0}, {100, 100});
  disc.Get<Image>()->SetRadius(50);
  disc.Add<Mask>().showGraphic = false;
  Object& upper = Box(disc, "Upper", {0, 50}, {200, 100});
  upper.Add<Mask>();
  Box(upper, "Paint", {0, 0}, {300, 300}, kRed);

  Image& clock = *Box(root, "Clock", {0, 150}, {80, 80}, kBlue).Get<Image>();
  clock.fillMethod = FillMethod::Clockwise;
  clock.fillAmount = 0.25f;
  Box(root, "Bar", {0, -150}, {100, 20}, kBlue).Get<Image>()->fillAmount = 0.3f;

  ExpectColors({{{0, 30}, kRed},
                {{45, 45}, kBlack},
                {{0, -30}, kBlack},
                {{35, 185}, kBlue},
                {{-20, 170}, kBlack},
                {{20, 130}, kBlack},
                {{-25, -150}, kBlue},
                {{-15, -150}, kBlack}});
}

/// A panel in a group, with a shadowed image and a label on it, that a case changes.
struct Panel {
  explicit Panel(Object& root)
      : panel(root.AddRectChild("Panel")),
        group(panel.Add<CanvasGroup>()),
        image(panel.AddRectChild("Picture").Add<Image>(kBlue)),
        shadow(image.object->Add<Shadow>()),
        label(panel.AddRectChild("Word").Add<Label>("sol", 16, kWhite)) {
    panel.Rect().SetAnchoredPosition({-20, 30}).SetSizeDelta({160, 120});
    image.object->Rect().SetAnchoredPosition({-30, 10}).SetSizeDelta({60, 50});
    image.SetRadius(6);
    label.object->Rect().SetAnchoredPosition({30, -20}).SetSizeDelta({90, 30});
    // Seen over the black backdrop.
    shadow.color = kWhite.WithAlpha(0.6f);
    label.effects.shadowColor = kRed.WithAlpha(0.6f);
  }

  Object& panel;
  CanvasGroup& group;
  Image& image;
  Shadow& shadow;
  Label& label;
};

// A graphic that stays as it was adds to the canvas's list what it added in the frame before. Each
// change below shows in the next frame as it does in a panel made with it from the start.
TEST_F(UiDrawing, AChangeToAGraphicThatStaysShowsInTheNextFrame) {
  const std::pair<std::string_view, std::function<void(Panel&)>> changes[] = {
      {"a label's text", [](Panel& made) { made.label.text = "luna"; }},
      {"a label's colour", [](Panel& made) { made.label.color = kRed; }},
      {"a label's size", [](Panel& made) { made.label.fontSize = 20; }},
      {"a letter's alpha", [](Panel& made) { made.label.SetCharacterAlpha(1, 0.2f); }},
      {"a label's shadow", [](Panel& made) { made.label.effects.shadowOffset = {2, -3}; }},
      {"an image's tint", [](Panel& made) { made.image.tint = Color(1, 0.5f, 0.5f); }},
      {"an image's corners", [](Panel& made) { made.image.SetRadius(20); }},
      {"a shadow's offset", [](Panel& made) { made.shadow.offset = {4, -6}; }},
      {"the group's alpha", [](Panel& made) { made.group.alpha = 0.5f; }},
      {"both moved by their parent",
       [](Panel& made) { made.panel.Rect().SetAnchoredPosition({15, -25}); }},
  };
  const auto drawnAfresh = [&] {
    world.Step();
    Frame::DrawAfresh();
    return Frame::Grab();
  };
  const auto gone = [&](Panel& made) {
    made.panel.Destroy();
    // Until what was kept of it has gone too.
    for (int frame = 0; frame < 3; ++frame)
      drawnAfresh();
  };
  for (const auto& [what, change] : changes) {
    Panel fresh(root);
    change(fresh);
    const Asset<Texture> expected = drawnAfresh();
    gone(fresh);
    Panel changed(root);
    drawnAfresh();
    drawnAfresh();
    change(changed);
    const Asset<Texture> shown = drawnAfresh();
    EXPECT_TRUE(std::ranges::equal(shown->Pixels(), expected->Pixels())) << what;
    gone(changed);
  }
}

// A screen at rest, where only a small box moves, lets GL's screen target go; a finger that comes
// down has it made again in its own frame, ahead of whatever the touch changes. A screen that stood
// still as long keeps it through the frames that a finger then brings.
TEST_F(UiDrawing, AFingerThatComesDownHasGlsScreenReady) {
  Object& moving = Box(root, "Moving", {0, 0}, {20, 20}, kRed);
  const auto glHoldsScreen = [] {
    return gl::Device::IfMade()->HasTarget(gl::Device::Scratch::Screen, gl::ScreenPlace().Area());
  };
  const auto drawn = [&](int frame) {
    moving.Rect().SetAnchoredPosition({static_cast<float>(frame % 10), 0});
    world.Step([] { Frame::Draw(); });
    return Frame::LastStats();
  };
  Frame::DrawAfresh();
  drawn(0);
  constexpr int kFramesAtMost = 300;
  int frame = 1;
  for (; frame < kFramesAtMost && glHoldsScreen(); ++frame)
    ASSERT_EQ(drawn(frame).targetsMade, 0);
  ASSERT_FALSE(glHoldsScreen());
  EXPECT_EQ(drawn(frame++).targetsMade, 0);
  InputFeed::TouchDown(0, PixelOf({100, 100}));
  EXPECT_EQ(drawn(frame++).targetsMade, 1);
  EXPECT_TRUE(glHoldsScreen());
  InputFeed::TouchUp(0);
  EXPECT_EQ(drawn(frame).targetsMade, 0);

  for (int still = 0; still < kFramesAtMost; ++still) {
    world.Step([] { Frame::Draw(); });
    ASSERT_TRUE(Frame::LastStats().unchanged);
  }
  ASSERT_TRUE(glHoldsScreen());
  InputFeed::TouchDown(0, PixelOf({100, 100}));
  for (int touched = 0; touched < 10; ++touched) {
    const Frame::Stats stats = drawn(++frame);
    EXPECT_EQ(stats.pixelsOnProcessor, stats.pixelsDrawn);
  }
  EXPECT_TRUE(glHoldsScreen());
  InputFeed::TouchUp(0);
}

}  // namespace
}  // namespace brinko
