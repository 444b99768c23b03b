/*
 * Checks the theme's colours, its press and wrong-answer effects, its 3D views and its backdrop,
 * mostly through what ends up on the screen. Each test that needs a screen makes a driver first,
 * builds its objects while that driver lives, and lets frames and time pass through it. Several
 * tests act twice or change something in the middle of an effect, because that is where an effect
 * could restore a stale value or leave a part behind.
 */
#include "theme/theme.h"

#include <gtest/gtest.h>

#include "challenges/kit/board.h"
#include "platform/physics/collider.h"
#include "platform/physics/handlers.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "theme/press_effect.h"
#include "tools/drive/driver/driver.h"

namespace brinko::theme {
namespace {

TEST(Theme, TextIsReadableOnEveryColourOfThePalette) {
  // White text is held to the strong colours and ink to the light ones, so a colour belongs in the
  // list of the text it carries. The hex value names the colour that fails.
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
  // The scale changes while the press still holds the card below 1. On release the effect must
  // leave this 2 alone and not bring back the 1 it started from.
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
  // Counted before the first mark, so that the cross can be told from the card's own parts.
  const int parts = card.ChildCount();
  MarkWrong(card);
  driver.Wait(0.2f);
  // The second mark comes 0.2 seconds into the first wobble, while the card is off its tilt and
  // the cross is there. One extra child means that no second cross was added.
  MarkWrong(card);
  driver.Wait(0.3f);
  EXPECT_EQ(card.ChildCount(), parts + 1);
  EXPECT_TRUE(card.Find("WrongMark"));
  // The cross lies over the card and must not catch the touches meant for it.
  EXPECT_FALSE(card.Find("WrongMark")->Get<Image>()->takesTouches);
  driver.Wait(2);
  // A second wobble that took the angle it found as its rest would end off 20 degrees.
  EXPECT_NEAR(card.LocalEuler().z, 20, 0.01f);
  EXPECT_FALSE(card.Find("WrongMark"));
}

TEST(Theme, ACopiedViewHasItsOwnStageWhichGoesWithIt) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  View3D& view = AddView3D(canvas, "View", {.w = 50, .h = 50});
  Object& copy = view.object->Copy(canvas);
  driver.Step();
  // Held as a Ref and not as a plain reference, because it is asked below whether the stage still
  // exists after the copy is destroyed.
  const Ref<Object> stage = copy.Get<View3D>()->Stage();
  // Stages farther apart than the camera sees cannot show up in each other's pictures.
  EXPECT_GT(glm::distance(stage->Position(), view.Stage().Position()), view.GetCamera().farClip);
  EXPECT_NE(copy.Get<Image>()->texture, view.object->Get<Image>()->texture);
  copy.Destroy();
  driver.Step();
  EXPECT_FALSE(stage);
}

TEST(Theme, AViewFramesWhatComesOnItsStageAloneInTheFrameThatClearsIt) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  View3D& view = AddView3D(canvas, "View", {.w = 50, .h = 50});
  const auto addBox = [&](float size) {
    Object& box = view.Stage().AddChild("Box");
    box.Add<MeshRenderer>().mesh = PrimitiveMesh(Primitive::Cube);
    box.SetLocalScale(Vec3(size));
  };
  addBox(10);
  driver.Step();
  // Clearing and adding happen with no step between them. The bounds must already be those of the
  // new box, 1 and not 10, and after the step only the new box may be left.
  view.ClearStage();
  addBox(1);
  // An assertion that ends the test, since the next line reads the value and there may be none.
  ASSERT_TRUE(DrawnBounds(view.Stage()));
  EXPECT_NEAR(DrawnBounds(view.Stage())->Size().x, 1, 0.01f);
  driver.Step();
  EXPECT_EQ(view.Stage().ChildCount(), 1);
}

TEST(Theme, AViewOnAnObjectHiddenBeforeItsFirstFramePaintsNothingUntilItShows) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  Object& holder = AddBox(canvas, "Holder", {.w = 50, .h = 50});
  Ref<View3D> view;
  {
    // As a scene is built: the view wakes only once the building ends, and its holder is hidden
    // before, with what stands on its stage already put there.
    const BuildScope building;
    view = AddView3D(holder, "View", {.w = 50, .h = 50});
    view->Stage().AddChild("Box").Add<MeshRenderer>().mesh = PrimitiveMesh(Primitive::Cube);
    holder.SetActive(false);
  }
  driver.Step(2);
  // Two frames pass with the holder hidden and the camera must stay off; a single frame after
  // showing it has to be enough to turn on both camera and stage.
  EXPECT_FALSE(view->GetCamera().IsLive());
  holder.SetActive(true);
  driver.Step();
  EXPECT_TRUE(view->GetCamera().IsLive());
  EXPECT_TRUE(view->Stage().IsActive());
}

/// Counts what a press does to its object.
struct Pressed final : Component, PressHandler {
  int presses = 0;
  int clicks = 0;
  int releases = 0;
  void OnPress() override { ++presses; }
  void OnPressClick() override { ++clicks; }
  void OnRelease() override { ++releases; }
};

TEST(Theme, AViewThatPassesPressesHandsATouchToTheNearestColliderPastTheIgnoredOnes) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  View3D& view = AddView3D(canvas, "View", {.w = 120, .h = 120});
  view.PassPresses();
  const auto addBox = [&](std::string name, float z) -> Pressed& {
    Object& box = view.Stage().AddChild(std::move(name));
    box.Add<MeshRenderer>().mesh = PrimitiveMesh(Primitive::Cube);
    box.Add<BoxCollider>();
    box.SetLocalPosition({0, 0, z});
    return box.Add<Pressed>();
  };
  Pressed& target = addBox("Target", 0);
  // The pane is 4 by 4 and stands in front of the target, so it covers the target entirely; only
  // its layer lets the touch through to the box behind.
  Pressed& pane = addBox("Pane", -2);
  pane.object->SetLocalScale({4, 4, 0.1f});
  pane.object->layer = kIgnoreRaycastLayer;
  const Vec3 middle = view.Stage().Position();
  // Framing 6 units around the middle leaves free space beside the target, which is 1 wide, for
  // the second tap.
  view.FrameBounds({middle - Vec3(3), middle + Vec3(3)});
  driver.Step();
  const Rect area = Ui::ScreenRect(*view.object);
  driver.TapAt(area.Center());
  EXPECT_EQ(target.presses, 1);
  EXPECT_EQ(target.clicks, 1);
  EXPECT_EQ(target.releases, 1);
  EXPECT_EQ(pane.presses, 0);
  // Beside the box the touch meets nothing on the stage.
  driver.TapAt(area.min + area.size * 0.1f);
  // The sum is still the 1 of the first tap: a tenth of the way in from the corner, neither object
  // got a press.
  EXPECT_EQ(target.presses + pane.presses, 1);
}

TEST(Theme, AViewFramesTheThingThatStandsOnItsStageAndNotItsShadowOrItsDepth) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  View3D& view = AddView3D(canvas, "View", {.w = 60, .h = 60});
  const auto addBox = [&](std::string name, Vec3 size) -> Object& {
    Object& box = view.Stage().AddChild(std::move(name));
    box.Add<MeshRenderer>().mesh = PrimitiveMesh(Primitive::Cube);
    box.SetLocalScale(size);
    return box;
  };
  // A thing deeper than it is wide, on a shadow wider than it is.
  addBox("Thing", {0.4f, 1, 1.2f}).SetLocalPosition({0, 0.5f, 0});
  addBox("Shadow", {2, 0.001f, 2});
  driver.Step();
  view.FrameThing(0.9f);
  const Camera& camera = view.GetCamera();
  // Half the view's size at distance 1. An offset divided by its depth and by this gives the share
  // of the half view that it takes, with 1 at the very edge.
  const Vec2 half = camera.ViewSizeAt(1) / 2.0f;
  float tallest = 0;
  const Bounds thing = view.Stage().Find("Thing")->Get<MeshRenderer>()->WorldBounds();
  // Each bit of the counter picks the low or high side of one axis: 5, binary 101, is max x, min
  // y, max z. All eight corners are needed because the nearer ones look larger.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at(corner & 1 ? thing.max.x : thing.min.x, corner & 2 ? thing.max.y : thing.min.y,
                  corner & 4 ? thing.max.z : thing.min.z);
    const Vec3 offset = at - camera.object->Position();
    const float depth = glm::dot(offset, camera.object->Forward());
    tallest = std::max(tallest, std::abs(glm::dot(offset, camera.object->Up())) / depth / half.y);
    EXPECT_LE(std::abs(glm::dot(offset, camera.object->Right())) / depth / half.x, 0.901f);
  }
  // The lower limit catches a shadow that was framed too: it is 2 wide against the thing's 0.4,
  // and would leave the thing much smaller in the view.
  EXPECT_GT(tallest, 0.85f) << "the thing takes the share of the view";
  EXPECT_LE(tallest, 0.901f) << "and none of it leaves it";
}

// A backdrop is drawn 1000 by 1600 and covers the screen, so a phone sees only its middle. Its
// small things lie along the top edge and in the two bottom corners beside the level bar, where no
// board reaches on either screen.
TEST(Theme, TheBackdropsSmallThingsLieWhereNoBoardReachesOnEitherScreen) {
  constexpr Vec2 kDrawn{1000, 1600};
  // A Rect is a corner and a size, measured here from the top left of the drawing. The bottom
  // corners mirror each other, 131 from either side (807 + 62 = 869, and 1000 - 869 = 131), and
  // end at 1497 + 103 = 1600.
  constexpr Rect kTop{{300, 0}, {570, 100}};
  constexpr Rect kCorners[] = {{{131, 1497}, {62, 103}}, {{807, 1497}, {62, 103}}};
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::Driver driver({.screen = screen});
    Scene scene("Test");
    const kit::Board board(scene, Backdrop::Meadow);
    driver.Step();
    const Vec2 pixels = Screen::Size();
    // The larger ratio makes the drawing cover the screen, and the rest is cut off evenly. At 1080
    // by 1920 the ratios are 1.08 and 1.2, so the drawing is 1200 wide and the offset is -60: x
    // 300 lands at 300 × 1.2 - 60 = 300.
    const float scale = std::max(pixels.x / kDrawn.x, pixels.y / kDrawn.y);
    // To pixels from the bottom left, as the screen counts them.
    const auto onScreen = [&](const Rect& drawn) {
      const Vec2 offset = (pixels - kDrawn * scale) / 2.0f;
      const Vec2 min = drawn.min * scale + offset;
      return Rect{{min.x, pixels.y - (min.y + drawn.size.y * scale)}, drawn.size * scale};
    };
    const Rect area = Ui::ScreenRect(board.area);
    EXPECT_FALSE(area.Overlaps(onScreen(kTop))) << screen.units;
    for (const Rect& corner : kCorners) {
      const Rect seen = onScreen(corner);
      EXPECT_FALSE(area.Overlaps(seen)) << screen.units;
      // The corners must also stay on the screen sideways, where a narrow one cuts the drawing; a
      // pixel is allowed for rounding.
      EXPECT_GE(seen.min.x, -1) << screen.units;
      EXPECT_LE(seen.Max().x, pixels.x + 1) << screen.units;
    }
  }
}

/// The main scene's backdrop on that screen, as it is made or with its levels.
std::string DrawnBackdrop(const ScreenShape& screen, bool withLevels, bool* levels = nullptr) {
  // The driver lives only for this call, so each picture is drawn on a screen of its own.
  drive::Driver driver({.screen = screen});
  Scene scene("Test");
  Camera& camera = AddBackdrop(scene, Backdrop::Meadow);
  // Read before the texture may be replaced below, so it tells how the backdrop was made.
  if (levels) *levels = camera.background->mipmaps;
  if (withLevels) {
    // The same pixels go into a new texture with levels switched on, so the levels are the only
    // thing that can make the two pictures differ.
    const std::span<const Pixel> pixels = camera.background->Pixels();
    camera.background = MakeAsset<Texture>(camera.background->Width(), camera.background->Height(),
                                           std::vector(pixels.begin(), pixels.end()));
    camera.background->mipmaps = true;
  }
  return Frame::Grab()->EncodePng();
}

TEST(Theme, ABackdropHasNoLevelsWhereItIsNeverDrawnSmallEnoughToReadThem) {
  const struct {
    ScreenShape screen;
    bool levels;
  } cases[] = {{kPhoneScreen, false}, {kTabletScreen, false}, {{{360, 600}, 150}, true}};
  // The third screen scales the drawing by the larger of 360 / 1000 and 600 / 1600, which is
  // 0.375. That is under a half, where the first smaller level comes into use, so levels are
  // expected there.
  for (const auto& [screen, levels] : cases) {
    bool made = false;
    const std::string drawn = DrawnBackdrop(screen, false, &made);
    EXPECT_EQ(made, levels) << screen.units;
    // Equal pictures show that leaving the levels out costs nothing on the larger screens.
    // Compared inside EXPECT_TRUE, a failure does not print whole PNG files.
    EXPECT_TRUE(DrawnBackdrop(screen, true) == drawn) << screen.units;
  }
}

}  // namespace
}  // namespace brinko::theme
