#include "platform/render/frame.h"
#include "platform/ui/canvas_group.h"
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

}  // namespace
}  // namespace brinko
